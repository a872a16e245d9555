/*
 * Cuts one polygon collider with another by rewriting the points of the first; the second is only
 * read. Each class takes copies of both point lists, tests points of one polygon against the
 * other, and sets the new list at the end. The two use different point tests, which walk the edges
 * in opposite directions and so may disagree about a point right on an edge.
 */
#include "tools/polygons/Subtractors.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "tools/polygons/PolygonSampling.h"
#include "tools/support/Require.h"

namespace huevella::tools {

void PolygonSubtractor::SubtractPolygon() {
    std::vector<Vec2> outline = Require(originalPolygon, "originalPolygon").Points();
    const std::vector<Vec2> hole = Require(subtractPolygon, "subtractPolygon").Points();
    // This looks at the outline by reference, so the test must be over before the hole's points
    // are added to it.
    const auto isInside = [&](Vec2 point) { return IsPointInsidePolygon(point, outline); };
    // One point outside is enough to leave the collider as it was.
    if (!std::ranges::all_of(hole, isInside)) return;
    // Reversed, so that a hole drawn in the same direction as the outline winds against it.
    outline.insert(outline.end(), hole.rbegin(), hole.rend());
    originalPolygon->SetPoints(std::move(outline));
}

bool PolygonSubtractor::IsPointInsidePolygon(Vec2 point, std::span<const Vec2> polygon) {
    return PolygonUtilities::IsPointInPolygon(point, polygon);
}

std::optional<Vec2> PolygonSubtractor::LineSegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Vec2 first = p2 - p1, second = p4 - p3;
    const float denominator = Cross(first, second);
    // The cross product is 0 for parallel directions and also when a segment is a single point;
    // either would mean dividing by 0 below.
    if (denominator == 0) return std::nullopt;
    // How far along each segment the two lines meet, as a fraction; outside 0 to 1 they meet
    // beyond an end. For (0, 0)-(2, 2) and (0, 2)-(2, 0) both are -4 / -8 = 0.5, which gives (1,
    // 1).
    const Vec2 along = Vec2(Cross(second, p1 - p3), Cross(first, p1 - p3)) / denominator;
    if (!Rect{{0, 0}, {1, 1}}.Contains(along)) return std::nullopt;
    return p1 + first * along.x;
}

void PolygonSubtractorExtend::SubtractPolygon() {
    if (!targetPolygon || !subtractorPolygon) {
        return Log::Error("TargetPolygon or SubtractorPolygon is not assigned.");
    }
    std::vector<Vec2> target = targetPolygon->Points();
    const std::vector<Vec2> subtractor = subtractorPolygon->Points();
    // Found before the target loses any points, since the test needs its full shape.
    const std::vector<Vec2> intruding = GetPointsInsidePolygon(subtractor, target);
    // The loop runs over a separate list, so the target can shrink meanwhile. Points are erased by
    // value, so one that occurs twice goes both times.
    for (const Vec2 covered : GetPointsInsidePolygon(target, subtractor))
        std::erase(target, covered);
    target.insert(target.end(), intruding.begin(), intruding.end());
    targetPolygon->SetPoints(std::move(target));
}

std::vector<Vec2> PolygonSubtractorExtend::GetPointsInsidePolygon(std::span<const Vec2> points,
                                                                  std::span<const Vec2> polygon) {
    std::vector<Vec2> inside;
    std::ranges::copy_if(points, std::back_inserter(inside),
                         [&](Vec2 point) { return PointInsidePolygon(point, polygon); });
    return inside;
}

bool PolygonSubtractorExtend::PointInsidePolygon(Vec2 point, std::span<const Vec2> polygon) {
    return PolygonPointDistributor::IsPointInPolygon(point, polygon);
}

}  // namespace huevella::tools
