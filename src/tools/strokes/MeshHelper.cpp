/*
 * Makes the points of a circle's rim and a disc mesh from them, with the segment count checked
 * before any angle is divided by it.
 */
#include "tools/strokes/MeshHelper.h"

#include <fmt/format.h>

#include "tools/builders/MeshBuilderUtils.h"
#include "tools/support/MeshServices.h"

namespace huevella::tools::MeshHelper {
namespace {

constexpr int MOST_SEGMENTS = 1'000'000;

}  // namespace

int CheckedSegments(int segments) {
    if (segments >= 1 && segments <= MOST_SEGMENTS) return segments;
    throw std::out_of_range(fmt::format("A circle cannot have {} segments", segments));
}

// The check runs before the first pass too, so 0 throws instead of giving an empty rim. With 4
// segments the angles are 0, a quarter, a half and three quarters of a turn; the first point is
// not repeated.
std::vector<Vec2> UnitRim(int segments) {
    std::vector<Vec2> rim;
    for (int i = 0; i < CheckedSegments(segments); ++i) {
        rim.push_back(MeshBuilderUtils::Circle2(2 * PI * float(i) / float(segments)));
    }
    return rim;
}

std::shared_ptr<Mesh> CreateCircleMesh(float radius, int segments) {
    std::vector<Vec3> vertices{{0, 0, 0}};
    std::vector<int> triangles;
    for (int i = 1; const Vec2 outward : UnitRim(segments)) {
        vertices.emplace_back(outward * radius, 0);
        // Vertex 0 is the centre. With 4 segments the last triangle is 0, 4, 1, as 4 % 4 + 1 wraps
        // to the first rim vertex.
        triangles.insert(triangles.end(), {0, i, i % segments + 1});
        ++i;
    }
    return MakeMesh(std::move(vertices), std::move(triangles));
}

}  // namespace huevella::tools::MeshHelper
