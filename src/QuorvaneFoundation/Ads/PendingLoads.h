#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace QuorvaneFoundation {

/// Holds loads back until their network is ready. Any thread may use it.
class PendingLoads {
public:
    void RunWhenReady(std::function<void()> load) {
        std::scoped_lock lock(mutex);
        if (isReady) {
            load();
        } else {
            waiting.push_back(std::move(load));
        }
    }

    /// Runs those that wait, in the order they came.
    void MarkReady() {
        std::scoped_lock lock(mutex);
        isReady = true;
        for (const auto& load : std::exchange(waiting, {})) load();
    }

private:
    std::recursive_mutex mutex;
    bool isReady = false;
    std::vector<std::function<void()>> waiting;
};

}  // namespace QuorvaneFoundation
