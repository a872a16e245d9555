#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

/// Helpers to drop into code that is being debugged.
namespace huevella::Commons {

/// Says nothing, so a trace can stay in the code at no cost.
template <class... Args>
void Log(const Args&...) {}

/// Throws when the condition is false.
inline void Assert(bool condition, const std::string& message = {}) {
    if (!condition) throw std::logic_error(message);
}

template <class First, class... Rest>
void Assert(bool condition, fmt::format_string<First, Rest...> format, First&& first,
            Rest&&... rest) {
    if (condition) return;
    Assert(false, fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace huevella::Commons
