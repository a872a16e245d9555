#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Boolean operations on polygons. What clips must be convex and run anticlockwise.
namespace huevella::tools::SutherlandHodgmanModified {

using Polygon = std::vector<Vec2>;

/// A line whose normal points to the inside.
struct Plane {
    Vec2 point{};
    Vec2 normal{};

    float SignedDistance(Vec2 to) const { return glm::dot(normal, to - point); }
};

enum class BooleanOperation { Intersection, Difference, ExclusiveOr, Union };

/// The piece that each plane in turn cuts off, where it cuts off any.
std::vector<Polygon> ClipPolygonInverted(Polygon poly, std::span<const Plane> clippingPlanes);

/// The result in pieces that do not overlap; none for an unknown operation.
std::vector<Polygon> BooleanOperations(const Polygon& poly, const Polygon& clipPoly,
                                       BooleanOperation booleanOperation);

}  // namespace huevella::tools::SutherlandHodgmanModified
