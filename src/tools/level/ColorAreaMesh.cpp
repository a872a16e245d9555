/*
 * Measures the box around a list of points, and the area of a mesh either in space or on its
 * texture. Flat points are lifted to z = 0, so that both kinds go through the same code. The two
 * mesh areas are sums over the same triangles, and differ only in the points that the indices look
 * up.
 */
#include "tools/level/ColorAreaMesh.h"

#include <stdexcept>

namespace huevella::tools {
namespace {

std::vector<Vec3> OnPlane(std::span<const Vec2> points) {
    std::vector<Vec3> lifted;
    for (const Vec2 point : points) lifted.emplace_back(point, 0);
    return lifted;
}

float TotalArea(std::span<const int> triangles, std::span<const Vec3> points) {
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        area += ColorAreaMesh::TriangleArea(points[triangles[i]], points[triangles[i + 1]],
                                            points[triangles[i + 2]]);
    }
    return area;
}

}  // namespace

ColorAreaMesh::Bounds ColorAreaMesh::CalculateBounds(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Vec3 min = points.front(), max = points.front();
    for (const Vec3 point : points) {
        // Taken for each axis apart, so a corner of the box need not be one of the points: (0, 3)
        // and (2, 1) give the corners (0, 1) and (2, 3).
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {(min + max) / 2.0f, max - min};
}

ColorAreaMesh::Bounds ColorAreaMesh::CalculateBounds(std::span<const Vec2> points) {
    return CalculateBounds(OnPlane(points));
}

float ColorAreaMesh::TriangleArea(Vec3 v0, Vec3 v1, Vec3 v2) {
    // Heron's formula, which needs only the side lengths and so ignores the winding. Sides of 3, 4
    // and 5 give s = 6 and the root of 6 * 3 * 2 * 1, which is 6.
    const float a = glm::distance(v0, v1), b = glm::distance(v1, v2), c = glm::distance(v2, v0);
    const float s = (a + b + c) / 2;
    // For a sliver the product can round to just below zero.
    return std::sqrt(std::max(0.0f, s * (s - a) * (s - b) * (s - c)));
}

float ColorAreaMesh::CalculateMeshArea(const Mesh& mesh) {
    return TotalArea(mesh.Triangles(), mesh.Vertices());
}

float ColorAreaMesh::CalculateUVArea(const Mesh& mesh) {
    // The triangles index vertices, so a shorter UV list would be read past its end.
    if (mesh.Uvs().size() != mesh.Vertices().size())
        throw std::invalid_argument("The mesh has no UVs");
    return TotalArea(mesh.Triangles(), OnPlane(mesh.Uvs()));
}

}  // namespace huevella::tools
