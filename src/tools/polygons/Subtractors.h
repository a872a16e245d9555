#pragma once

#include <span>
#include <vector>

#include "tools/support/Colliders.h"

// Two ways to cut one collider with another. Both act when they start, on the colliders' own
// coordinates.
namespace huevella::tools {

/// Appends a polygon that lies wholly inside the original to its path, backwards, as a hole.
class PolygonSubtractor final : public Component {
public:
    Handle<PolygonCollider> originalPolygon;
    Handle<PolygonCollider> subtractPolygon;

    void SubtractPolygon();

    /// True when the ray from the point to the right crosses an odd number of edges.
    static bool IsPointInsidePolygon(Vec2 point, std::span<const Vec2> polygon);
    /// Where p1-p2 meets p3-p4. Parallel segments never meet.
    static std::optional<Vec2> LineSegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

protected:
    void OnStart() override { SubtractPolygon(); }
};

/// Swaps the target's points that the subtractor covers for the subtractor's points in the target.
class PolygonSubtractorExtend final : public Component {
public:
    Handle<PolygonCollider> targetPolygon;
    Handle<PolygonCollider> subtractorPolygon;

    void SubtractPolygon();

    static std::vector<Vec2> GetPointsInsidePolygon(std::span<const Vec2> points,
                                                    std::span<const Vec2> polygon);
    static bool PointInsidePolygon(Vec2 point, std::span<const Vec2> polygon);

protected:
    void OnStart() override { SubtractPolygon(); }
};

}  // namespace huevella::tools
