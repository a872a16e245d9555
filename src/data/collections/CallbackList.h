#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Guard.h"

namespace huevella {

/// Callbacks in the order they came, each at most once. Unlike an `Event` it calls all that were
/// listed when the call began, and it can be moved.
template <class... Args>
class CallbackList {
public:
    /// Also forgets those whose owners are gone, so that they do not pile up.
    void Add(Callback<Args...> callback) {
        std::erase_if(callbacks, [](const auto& listed) { return !listed; });
        if (std::ranges::count(callbacks, callback) == 0) callbacks.push_back(std::move(callback));
    }

    void Remove(const Callback<Args...>& callback) { std::erase(callbacks, callback); }

    /// True when nobody would be called.
    bool IsEmpty() const {
        return std::ranges::none_of(callbacks, [](const auto& listed) { return bool(listed); });
    }

    /// A callback may change or destroy the list, or throw: the others are still called.
    void Call(Args... args) const {
        for (const auto& callback : std::vector(callbacks)) Guarded([&] { callback(args...); });
    }

private:
    std::vector<Callback<Args...>> callbacks;
};

}  // namespace huevella
