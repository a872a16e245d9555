/*
 * Thins out a polyline by splitting it again and again at the point farthest from a chord. A stack
 * of end indices takes the place of recursion. Farthest either names a split, which becomes a
 * nearer end, or finds none, and then the end of the chord is kept.
 */
#include "tools/support/PolylineSimplifier.h"

#include <algorithm>
#include <optional>

namespace huevella::tools {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = Direction(to - from);
    // The clamp makes a point that lies beyond an end measure to that end, not to the endless
    // line.
    const float reach = std::clamp(glm::dot(point - from, along), 0.0f, glm::distance(from, to));
    return glm::distance(point, from + along * reach);
}

// The point between two others that strays most from their chord, if any strays too far.
std::optional<std::size_t> Farthest(std::span<const Vec2> points, std::size_t first,
                                    std::size_t last, float tolerance) {
    std::optional<std::size_t> farthest;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float distance = DistanceToSegment(points[i], points[first], points[last]);
        // A distance equal to the tolerance still splits, and of equally far points the last one
        // wins.
        if (distance < tolerance) continue;
        farthest = i;
        tolerance = distance;
    }
    return farthest;
}

}  // namespace

std::vector<Vec2> SimplifyPolyline(std::span<const Vec2> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec2> kept{points.front()};
    // The nearest end is on top. With five points and a split at 2 it holds 4, 2: the stretch 0 to
    // 2 is settled before 2 to 4, so points are kept in order.
    std::vector<std::size_t> ahead{points.size() - 1};
    for (std::size_t reached = 0; !ahead.empty();) {
        if (const auto split = Farthest(points, reached, ahead.back(), tolerance)) {
            ahead.push_back(*split);
            continue;
        }
        reached = ahead.back();
        ahead.pop_back();
        kept.push_back(points[reached]);
    }
    return kept;
}

}  // namespace huevella::tools
