/*
 * Turns stroke segments into triangles, collected in three lists that grow until they are cleared.
 * Indices are offset by the vertices already there, so many segments can share one mesh. Copying
 * out leaves the lists as they are, so a new batch needs a clear first.
 */
#include "gameplay/painting/StrokeMesh.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace huevella {

void StrokeMesh::AddLineToTempMesh(const DrawSegement& segment, float lineWidth) {
    // A width of 0.8 at a growth of 0.5 gives 0.2 on either side of the line.
    const float halfWidth = lineWidth * segment.t * 0.5f;
    const Vec2 side = segment.normal * halfWidth;
    const Vec2 ahead = segment.direction * halfWidth;

    const int first = static_cast<int>(vertices.size());
    for (Vec2 corner :
         {segment.p1 + side, segment.p1 - side, segment.p2 + side, segment.p2 - side}) {
        vertices.emplace_back(corner, 0);
    }
    uvs.insert(uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    for (int corner : {0, 1, 2, 2, 1, 3}) triangles.push_back(first + corner);

    AddRoundCapToTempMesh(segment.p1, side, ahead, true);
    AddRoundCapToTempMesh(segment.p2, side, -ahead, false);
}

void StrokeMesh::AddRoundCapToTempMesh(Vec2 center, Vec2 side, Vec2 inward, bool isStartCap) {
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i <= endCapSegments; ++i) {
        // Both sweeps cover the half of the circle where the sine is negative: away from `inward`.
        const float swept = static_cast<float>(i) * PI / static_cast<float>(endCapSegments);
        // The start cap sweeps from 180 to 360 degrees, the end cap from 0 to -180. As the end
        // cap's `inward` is negated too, both fans still wind the same way.
        const float angle = isStartCap ? PI + swept : -swept;
        const Vec2 onCircle{std::cos(angle), std::sin(angle)};
        vertices.emplace_back(center + side * onCircle.x + inward * onCircle.y, 0);
        uvs.push_back(onCircle * 0.5f + 0.5f);
        // The fan hangs on the first rim point, so 18 steps need 19 vertices and none at the
        // centre.
        if (i > 0) triangles.insert(triangles.end(), {first, first + i, first + i - 1});
    }
}

void StrokeMesh::ClearMesh() {
    vertices.clear();
    triangles.clear();
    uvs.clear();
}

void StrokeMesh::CopyTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.SetVertices(vertices);
    mesh.SetTriangles(triangles);
    mesh.SetUvs(uvs);
}

}  // namespace huevella
