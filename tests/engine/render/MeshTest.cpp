#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace huevella {
namespace {

/// The rim found by sorting whole edges and dropping every pair of ends that comes up twice.
std::vector<Mesh::RimEdge> RimBySortingEdges(const Mesh& mesh) {
    const auto endsOf = [](Mesh::RimEdge edge) -> std::pair<int, int> {
        return std::minmax(edge.from, edge.to);
    };
    const std::vector<int>& triangles = mesh.Triangles();
    const std::vector<Vec3>& points = mesh.Vertices();
    std::vector<Mesh::RimEdge> edges;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (Cross(points[b] - points[a], points[c] - points[a]) > 0) std::swap(b, c);
        edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    }
    std::ranges::sort(edges, {}, endsOf);
    std::vector<Mesh::RimEdge> rim;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const bool shared = (i > 0 && endsOf(edges[i - 1]) == endsOf(edges[i])) ||
                            (i + 1 < edges.size() && endsOf(edges[i + 1]) == endsOf(edges[i]));
        if (!shared) rim.push_back(edges[i]);
    }
    return rim;
}

TEST(Mesh, RimRunsClockwiseRoundTheOutsideInOrderOfItsEnds) {
    Mesh square;
    square.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    square.SetTriangles({3, 1, 0, 1, 3, 2});
    const std::vector<Mesh::RimEdge> rim{{1, 0}, {0, 3}, {2, 1}, {3, 2}};
    EXPECT_EQ(square.Rim(), rim);
}

// Few vertices on a coarse lattice, so that triangles share edges either way round, repeat,
// repeat a corner or lie flat.
TEST(Mesh, RimKeepsExactlyTheEdgesThatNoOtherTriangleHas) {
    std::mt19937 random(3);
    for (int round = 0; round < 500; ++round) {
        const int vertexCount = 3 + int(random() % 40);
        std::vector<Vec3> vertices(vertexCount);
        for (Vec3& vertex : vertices) vertex = {random() % 5, random() % 5, 0};
        std::vector<int> triangles(3 * (random() % 60));
        for (int& index : triangles) index = int(random() % vertexCount);

        Mesh mesh;
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles);
        ASSERT_EQ(mesh.Rim(), RimBySortingEdges(mesh)) << round;
    }
}

}  // namespace
}  // namespace huevella
