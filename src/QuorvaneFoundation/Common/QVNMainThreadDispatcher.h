#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// Starts work from any thread on the main thread, in its next update and in the order it was
/// queued. It outlives scene changes, and so do the routines that it runs.
class QVNMainThreadDispatcher : public Component {
public:
    /// Made on first use, which must be on the main thread.
    static QVNMainThreadDispatcher& Instance();

    void Enqueue(Routine routine);
    void Enqueue(Callback<> action);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::optional<Routine> TakeNext();

    static inline Handle<QVNMainThreadDispatcher> s_instance;

    std::mutex _mutex;
    std::deque<Routine> _executionQueue;
};

}  // namespace QuorvaneFoundation
