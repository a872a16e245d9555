#pragma once

#include <span>
#include <vector>

#include "gameplay/geometry/PolygonUtilities.h"

namespace huevella::PolygonUtilities {

/// The grid points inside a polygon. Throws when it has no points or the spacing is not above 0.
std::vector<Vec2> DistributePointsInsidePolygon(std::span<const Vec2> polygon, float pointSpacing);

}  // namespace huevella::PolygonUtilities

namespace huevella::tools::PolygonPointDistributor {

constexpr float gridSpacing = 0.1f;

/// The grid points inside a polygon; none for an empty one.
std::vector<Vec2> GetRuntimeAreaPoints(std::span<const Vec2> polygonVertices);

/// Without points it is inside out: from the largest float to its negative.
Rect CalculateBoundingBox(std::span<const Vec2> vertices);

/// By the even-odd rule.
bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon);

}  // namespace huevella::tools::PolygonPointDistributor
