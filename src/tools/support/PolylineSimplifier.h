#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace huevella::tools {

/// Drops points as long as each of them stays within `tolerance` of the line. The ends remain.
std::vector<Vec2> SimplifyPolyline(std::span<const Vec2> points, float tolerance);

}  // namespace huevella::tools
