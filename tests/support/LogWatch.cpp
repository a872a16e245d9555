/*
 * Collects log lines under a lock, so that tests can count them while other threads log, and turns
 * a logged exception into a test failure.
 */
#include "support/LogWatch.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace huevella {

LogWatch::LogWatch() {
    Log::OnLine().Add(*this, &LogWatch::Record);
}

int LogWatch::Count(std::string_view text) const {
    std::scoped_lock lock(mutex);
    return int(std::ranges::count_if(
        lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}

void LogWatch::Record(LogLevel level, std::string_view line) {
    std::scoped_lock lock(mutex);
    // The view is copied, as the text need not outlive this call.
    lines.emplace_back(line);
    if (level == LogLevel::Exception && !allowExceptions)
        ADD_FAILURE() << "An exception left a handler: " << line;
}

}  // namespace huevella
