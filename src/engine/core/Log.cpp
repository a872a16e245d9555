/*
 * Sends each log line two ways: to the standard error stream when its level reaches an adjustable
 * threshold, and to the listeners whatever its level. Caught exceptions go the same way, as lines
 * of the highest level.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace huevella {
namespace {

std::atomic<LogLevel> printedLevel = LogLevel::Info;

std::string_view PrefixOf(LogLevel level) {
    // Indexed by the level's number, so the order must follow that of `LogLevel`.
    constexpr std::string_view PREFIXES[] = {"", "warning: ", "error: ", "exception: "};
    return PREFIXES[static_cast<int>(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= printedLevel) {
        // The line goes out in one call, so that lines from several threads don't mix.
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), message).c_str(), stderr);
    }
    OnLine().Raise(level, message);
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

Event<LogLevel, std::string_view>& Log::OnLine() {
    static Event<LogLevel, std::string_view> onLine;
    return onLine;
}

void ReportException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, error.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "of an unknown kind");
    }
}

}  // namespace huevella
