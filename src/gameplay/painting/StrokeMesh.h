#pragma once

#include <vector>

#include "gameplay/painting/DrawSegement.h"

namespace huevella {

class Mesh;

/// Builds the triangles of a brush stroke: for each segment a quad and two round caps.
class StrokeMesh {
public:
    explicit StrokeMesh(int endCapSegments = 18) : endCapSegments(endCapSegments) {}

    /// Appends a segment at `lineWidth` times its growth. One without length covers nothing.
    void AddLineToTempMesh(const DrawSegement& segment, float lineWidth);
    void ClearMesh();
    void CopyTo(Mesh& mesh) const;

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uvs;

private:
    /// The half disc around `center` that faces away from `inward`.
    void AddRoundCapToTempMesh(Vec2 center, Vec2 side, Vec2 inward, bool isStartCap);

    int endCapSegments;
};

}  // namespace huevella
