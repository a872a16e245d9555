#pragma once

#include <mutex>
#include <utility>

namespace QuorvaneFoundation {

/// A value that several threads read and replace whole.
template <class T>
class Locked {
public:
    explicit Locked(T initial = {}) : value(std::move(initial)) {}

    T Get() const {
        std::scoped_lock lock(mutex);
        return value;
    }

    /// Returns what it held.
    T Set(T next) {
        std::scoped_lock lock(mutex);
        return std::exchange(value, std::move(next));
    }

private:
    mutable std::mutex mutex;
    T value;
};

}  // namespace QuorvaneFoundation
