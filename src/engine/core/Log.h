#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace huevella {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log. Any thread may write to it.
namespace Log {

/// Writes one line to the standard error stream and tells the listeners.
void Write(LogLevel level, std::string_view message);

/// Lines below this level reach only the listeners. It starts at `Info`.
void SetPrintedLevel(LogLevel level);

/// Raised for every line, on the thread that wrote it.
Event<LogLevel, std::string_view>& OnLine();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace huevella
