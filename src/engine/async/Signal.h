#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <variant>

#include "engine/async/Routine.h"

namespace huevella {

/// A result that comes later. Copies share it. Any thread may complete it, and a routine waits for
/// it on the main thread with `T result = co_await signal;`.
template <class T = std::monostate>
class Signal {
public:
    /// Only the first completion counts; a later one returns false.
    bool Complete(T value = {}) const {
        std::scoped_lock lock(state->mutex);
        if (state->value) return false;
        state->value = std::move(value);
        return true;
    }

    bool IsDone() const {
        std::scoped_lock lock(state->mutex);
        return state->value.has_value();
    }

    /// Throws before it is done.
    const T& Result() const {
        std::scoped_lock lock(state->mutex);
        return state->value.value();
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame caller) const {
        Until([signal = *this] { return signal.IsDone(); }).await_suspend(caller);
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        std::mutex mutex;
        std::optional<T> value;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace huevella
