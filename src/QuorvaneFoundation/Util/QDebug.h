/*
 * Passes messages to the engine's log when `NDEBUG` is not defined. The test is inside the
 * functions, so the callers' arguments are evaluated in release builds too.
 */
#pragma once

#include "engine/core/Log.h"

/// The engine's log, in debug builds only.
namespace QuorvaneFoundation::QDebug {

#ifdef NDEBUG
constexpr bool ENABLED = false;
#else
constexpr bool ENABLED = true;
#endif

inline void Log(std::string_view message) {
    // The fixed format prints braces in the message as they are.
    if (ENABLED) huevella::Log::Info("{}", message);
}

inline void LogWarning(std::string_view message) {
    if (ENABLED) huevella::Log::Warning("{}", message);
}

inline void LogError(std::string_view message) {
    if (ENABLED) huevella::Log::Error("{}", message);
}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if (ENABLED) huevella::Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace QuorvaneFoundation::QDebug
