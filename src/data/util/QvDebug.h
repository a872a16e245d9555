#pragma once

#include "engine/core/Log.h"

/// Logging for developers. A release build leaves it out.
namespace huevella::QvDebug {

inline void Write([[maybe_unused]] LogLevel level, [[maybe_unused]] std::string_view msg) {
#ifndef NDEBUG
    huevella::Log::Write(level, msg);
#endif
}

inline void Log(std::string_view msg) {
    Write(LogLevel::Info, msg);
}
inline void LogWarning(std::string_view msg) {
    Write(LogLevel::Warning, msg);
}
inline void LogError(std::string_view msg) {
    Write(LogLevel::Error, msg);
}
template <class... Args>
void LogFormat(fmt::format_string<Args...> msg, Args&&... args) {
    Log(fmt::format(msg, std::forward<Args>(args)...));
}

}  // namespace huevella::QvDebug
