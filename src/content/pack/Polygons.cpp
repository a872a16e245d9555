/*
 * Makes a polygon of a filled curve and measures how deep a point lies in a polygon. `BoundaryOf`
 * flattens the curve, thins out points that are too close together, and then refuses what encloses
 * nothing, crosses or touches itself, or doesn't triangulate to its full area. Thinning comes
 * first because `DistanceToEdge` divides by the squared length of an edge, which must not be zero.
 */
#include "content/pack/Polygons.h"

#include <limits>

#include "content/pack/Drawing.h"
#include "content/pack/Refusal.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/geometry/Triangulator.h"

namespace huevella {
namespace {

/// The physics engine takes no edges much shorter than this.
constexpr float SHORTEST_EDGE = 0.02f;
constexpr float TOUCHING_DISTANCE = 1e-4f;

float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // The share of the edge at which the nearest point lies, held between its ends. For an edge
    // from (0, 0) to (4, 0) and the point (6, 0), 1.5 becomes 1 and the distance is 2.
    const float along = std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    return glm::distance(point, from + along * edge);
}

bool EdgesMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // A negative product means that the ends of one edge lie on different sides of the other. A
    // start point that just touches the other edge gives about zero instead, which the distance
    // tests catch.
    const bool cross = Cross(b - a, c - a) * Cross(b - a, d - a) < 0 &&
                       Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
    // Rounding can put edges that lie along one line on both sides of each other.
    const bool near =
        Rect{glm::min(a, b), glm::max(a, b)}.Overlaps({glm::min(c, d), glm::max(c, d)});
    return (cross && near) || DistanceToEdge(a, c, d) < TOUCHING_DISTANCE ||
           DistanceToEdge(c, a, b) < TOUCHING_DISTANCE;
}

bool CrossesItself(std::span<const Vec2> polygon) {
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Neighbouring edges share a corner and are skipped; for edge 0 the last edge is a
        // neighbour too. Four points leave the pairs 0 and 2, and 1 and 3.
        for (std::size_t j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
            if (EdgesMeet(polygon[i], polygon[i + 1], polygon[j], polygon[(j + 1) % count]))
                return true;
        }
    }
    return false;
}

float AreaOf(std::span<const Vec2> polygon) {
    float sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i)
        sum += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return std::abs(sum) / 2;
}

bool TriangulatesWholly(const std::vector<Vec2>& polygon) {
    const std::vector<int> indices = Triangulator(polygon).Triangulate();
    float covered = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        covered += AreaOf(
            std::array{polygon[indices[i]], polygon[indices[i + 1]], polygon[indices[i + 2]]});
    }
    // The margin of a thousandth allows for rounding in the sums.
    return covered >= AreaOf(polygon) * 0.999f;
}

}  // namespace

std::vector<Vec2> BoundaryOf(const Curve& curve) {
    std::vector<Vec2> polygon;
    for (Vec2 point : curve.Flatten(FLATTEN_TOLERANCE)) {
        // Compared with the last point kept, so short steps add up: of points 0.015 apart on a
        // line, every second one stays.
        if (polygon.empty() || glm::distance(point, polygon.back()) >= SHORTEST_EDGE)
            polygon.push_back(point);
    }
    // The closing edge must be long enough too.
    while (polygon.size() > 1 && glm::distance(polygon.front(), polygon.back()) < SHORTEST_EDGE)
        polygon.pop_back();

    if (polygon.size() < 3) throw Refusal("it is filled but encloses nothing");
    if (CrossesItself(polygon)) throw Refusal("the area crosses itself");
    if (!TriangulatesWholly(polygon)) throw Refusal("the area cannot be cut into triangles");
    return polygon;
}

float DepthInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    float distance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        distance = std::min(distance,
                            DistanceToEdge(point, polygon[i], polygon[(i + 1) % polygon.size()]));
    }
    return PolygonUtilities::IsPointInPolygon(point, polygon) ? distance : -distance;
}

}  // namespace huevella
