#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace huevella::tools {

/// How the tools write a vector in the log: "(1.00, 2.50, 0.00)".
template <int N>
std::string ToText(const glm::vec<N, float>& vector) {
    return fmt::format("({:.2f})", fmt::join(&vector[0], &vector[0] + N, ", "));
}

/// Up to seven digits, with a point whatever the locale. Adding zero takes the sign off a zero.
inline std::string ToText(float number) {
    return fmt::format("{:.7g}", number + 0.0f);
}

}  // namespace huevella::tools
