#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Callback.h"

namespace huevella {

/// A call on the main thread after some real time, also while the app is paused.
/// Any thread may start or cancel one. Dropping the value does not cancel it.
class Timer {
public:
    static Timer After(double seconds, Callback<> action);

    bool IsPending() const { return pending && pending->load(); }
    void Cancel() const;

    /// For the frame loop: makes the calls that are due, the earliest first.
    static void RunDue();

private:
    std::shared_ptr<std::atomic<bool>> pending;
};

}  // namespace huevella
