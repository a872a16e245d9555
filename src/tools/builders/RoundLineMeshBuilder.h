#pragma once

#include <array>

#include "tools/builders/MeshDataMeshBuilder.h"

namespace huevella::tools {

/// A thick line with round bends and ends: a band along the segments, a half disc at each end of an
/// open line, and a fan on the outer side of each bend.
///
/// Each segment of the band has a cross-section at either end: an upper, a centre and a lower
/// vertex.
class RoundLineMeshBuilder final : public MeshDataMeshBuilder {
public:
    std::vector<Vec3> points;
    float width = 0;
    bool loop = false;
    float trianglesPerRevolution = 12;

    struct Join {
        /// The line turns right, so the outer side of the bend is the upper one.
        bool fanAtTop;
        /// Where the inner sides meet.
        Vec3 intersection;
        /// The ends of the arc on the outer side.
        Vec3 fanStart;
        Vec3 fanEnd;
    };

    MeshData GetMeshData() override;

    /// The bend at `p1`.
    Join CalculateJoin(Vec3 p0, Vec3 p1, Vec3 p2);

    /// Positive when `v2` points to the left of `v1`.
    static float PerpDotXY(Vec3 v1, Vec3 v2);

private:
    using CrossSection = std::array<Vec3, 3>;

    int Count() const { return static_cast<int>(points.size()); }
    Vec3 Point(int index) const { return points[index % Count()]; }
    /// From the centre of the segment that starts at that point to its upper side, at length 1.
    Vec3 Upward(int segment) const;
    CrossSection EndSection(Vec3 point, Vec3 upward) const;
    std::array<CrossSection, 2> SectionsAtBend(int index);

    MeshData CalculateQuads();
    MeshData CalculateQuadsLoop();
    std::vector<Vec3> CalculateQuadVertices();
    std::vector<Vec3> CalculateQuadVerticesLoop();
    std::vector<int> CalculateQuadTriangles() const;
    std::vector<int> CalculateQuadTrianglesLoop() const;
    std::vector<Vec2> CalculateQuadUvs(bool closed) const;

    MeshData CalculateStartCap() const;
    MeshData CalculateEndCap() const;
    MeshData Cap(Vec3 center, Vec3 upward, bool atStart) const;

    std::vector<MeshData> CalculateJointFans() { return FansUpTo(Count() - 2); }
    std::vector<MeshData> CalculateJointFansLoop() { return FansUpTo(Count()); }
    std::vector<MeshData> FansUpTo(int lastBend);
};

}  // namespace huevella::tools
