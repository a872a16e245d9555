#pragma once

#include <span>
#include <vector>

#include "engine/geometry/Curve.h"

namespace huevella {

/// The polygon of a filled curve. Throws a `Refusal` when it crosses or touches itself, or the game
/// could not make a whole mesh of it.
std::vector<Vec2> BoundaryOf(const Curve& curve);

/// How far the point is from the nearest edge: positive inside the polygon, negative outside.
float DepthInPolygon(Vec2 point, std::span<const Vec2> polygon);

}  // namespace huevella
