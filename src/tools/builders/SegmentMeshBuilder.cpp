/*
 * Builds a capsule from two half discs and a quad between them. Preprocess has to run before the
 * lists are calculated, since they rely on its triangle count and indices, and the half disc at
 * point0 has to stay first in the vertices and UVs alike.
 */
#include "tools/builders/SegmentMeshBuilder.h"

#include "tools/builders/MeshBuilderExtensions.h"
#include "tools/builders/MeshBuilderUtils.h"

namespace huevella::tools {

using MeshBuilderExtensions::AddAll;
using namespace MeshBuilderUtils;

void SegmentMeshBuilder::Preprocess() {
    triangleCount = GetTriangleCount(Right2, float(trianglesPerRevolution));
    c0Index = 0;
    // A half disc has a centre and triangleCount + 1 rim vertices: with 6 triangles the first
    // takes 0 to 7 and the second starts at 8.
    c1Index = triangleCount + 2;
    p0Index = c0Index + 1;
    q0Index = c1Index + 1;
}

std::vector<Vec3> SegmentMeshBuilder::CalculateVertices() {
    std::vector<Vec3> built =
        SectorVertices(point0, width / 2, Right1, Right3, true, triangleCount);
    return AddAll(built, SectorVertices(point1, width / 2, Right3, Right1, true, triangleCount));
}

std::vector<int> SegmentMeshBuilder::CalculateTriangles() {
    std::vector<int> triangles = SectorTriangles(c0Index, triangleCount, true);
    AddAll(triangles, SectorTriangles(c1Index, triangleCount, true));
    // The corners go round from the top of the rim at point0 to its bottom, then to the bottom and
    // the top at point1.
    return AddAll(triangles, QuadTriangles(p0Index, p0Index + triangleCount, q0Index,
                                           q0Index + triangleCount));
}

std::optional<std::vector<Vec2>> SegmentMeshBuilder::CalculateUvs(std::span<const Vec3> /*built*/) {
    std::vector<Vec2> uvs = SectorUvs(UV_CENTER, UV_RADIUS, Right1, Right3, triangleCount, true);
    return AddAll(uvs, SectorUvs(UV_CENTER, UV_RADIUS, Right3, Right1, triangleCount, true));
}

}  // namespace huevella::tools
