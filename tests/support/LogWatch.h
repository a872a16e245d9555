#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace huevella {

/// Keeps the log while it lives, and fails the test when an exception leaves a handler.
class LogWatch : public Owner {
public:
    LogWatch();

    /// How many lines so far contain `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

    /// For a test about exceptions.
    std::atomic<bool> allowExceptions = false;

private:
    void Record(LogLevel level, std::string_view line);

    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace huevella
