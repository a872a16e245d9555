/*
 * Builds a flat strip around a line of points, mitring the corners. Each point yields two
 * vertices, numbered 2i for the upper and 2i + 1 for the lower, and the triangles and UVs rely on
 * that numbering. `CalculateVertices` has to run first, since it is the step that rejects a line
 * of fewer than two points.
 */
#include "tools/builders/LineMeshBuilder.h"

#include <numeric>

#include "engine/core/Log.h"
#include "tools/builders/MeshBuilderExtensions.h"

namespace huevella::tools {

using namespace MeshBuilderExtensions;
using namespace MeshBuilderUtils;

std::vector<Vec3> LineMeshBuilder::CalculateVertices() {
    RequirePoints(points, 2);
    Log::Info("{}", SegmentCount());
    const std::vector<Sides> segments = Differences(
        points,
        [this](Vec3 from, Vec3 to) {
            DebugAddArrow(from, Direction(to - from), GLColor::Green);
            return SidesAt(from, Direction(to - from));
        },
        loop);

    // A loop's first pair is the corner between its last and first segments, while an open line
    // starts and ends with plain cuts across the line. Either way there is one pair for each
    // point, in order.
    std::vector<Vec3> built;
    if (loop) {
        AddCorner(built, segments.back(), segments.front());
    } else {
        Add2(built, segments.front().upper.offset, segments.front().lower.offset);
    }
    for (std::size_t i = 1; i < segments.size(); ++i)
        AddCorner(built, segments[i - 1], segments[i]);
    if (!loop) {
        const Sides end = SidesAt(points.back(), segments.back().upper.direction);
        Add2(built, end.upper.offset, end.lower.offset);
    }
    return built;
}

LineMeshBuilder::Sides LineMeshBuilder::SidesAt(Vec3 point, Vec3 direction) const {
    const Vec3 up = PerpXY(direction) * (width / 2);
    return {{point + up, direction}, {point - up, direction}};
}

// The sides of the two segments are extended until they meet. With width 2 and points (0, 0), (4,
// 0), (4, 4), the sides y = 1 and y = -1 meet x = 3 and x = 5, giving (3, 1) and (5, -1).
void LineMeshBuilder::AddCorner(std::vector<Vec3>& built, const Sides& before, const Sides& after) {
    // On a straight run `GetIntersection` would return the offset of `before`, which lies at the
    // previous point, so the pair is taken from the start of `after` instead.
    if (IsParallel(after.upper, before.upper)) {
        Log::Info("Parallel");
        Add2(built, after.upper.offset, after.lower.offset);
        return;
    }
    const Vec3 upper = GetIntersection(after.upper, before.upper);
    const Vec3 lower = GetIntersection(after.lower, before.lower);
    Add2(built, upper, lower);
    DebugAddDotXY(upper, GLColor::Magenta);
    DebugAddDotXY(lower, GLColor::Green);
}

std::vector<int> LineMeshBuilder::CalculateTriangles() {
    std::vector<int> triangles;
    for (int i = 0; i < SegmentCount(); ++i) {
        const int start = 2 * i;
        // The remainder matters only for a loop: with 3 points the last segment joins vertices 4
        // and 5 to 0 and 1.
        const int end = 2 * ((i + 1) % static_cast<int>(points.size()));
        AddAll(triangles, QuadTriangles(start, start + 1, end + 1, end));
    }
    return triangles;
}

std::optional<std::vector<Vec2>> LineMeshBuilder::CalculateUvs(std::span<const Vec3> /*built*/) {
    const std::vector<float> lengths = Differences(
        points, [](Vec3 a, Vec3 b) { return glm::distance(a, b); }, loop);
    const float total = std::accumulate(lengths.begin(), lengths.end(), 0.0f);

    std::vector<Vec2> uvs{{0, 0}, {0, 1}};
    float travelled = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Lengths of 1 and 3 give U values of 0, 0.25 and 1. A loop's closing length counts in
        // `total` but adds no vertices of its own. When all points coincide, `total` is 0 and U
        // stays 0.
        travelled += lengths[i];
        const float u = total > 0 ? travelled / total : 0;
        Add2(uvs, Vec2(u, 0), Vec2(u, 1));
    }
    return uvs;
}

}  // namespace huevella::tools
