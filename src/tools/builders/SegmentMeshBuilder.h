#pragma once

#include "tools/builders/MeshBuilder.h"

namespace huevella::tools {

/// A capsule. Its half discs face -X at `point0` and +X at `point1`, wherever those lie.
class SegmentMeshBuilder final : public MeshBuilder {
public:
    Vec3 point0{};
    Vec3 point1{};
    float width = 0;
    int trianglesPerRevolution = 0;

protected:
    std::vector<Vec3> CalculateVertices() override;
    std::optional<std::vector<Vec2>> CalculateUvs(std::span<const Vec3> built) override;
    void Preprocess() override;
    std::vector<int> CalculateTriangles() override;

private:
    /// The centres of the two half discs, and their first rim vertices.
    int c0Index = 0;
    int c1Index = 0;
    int p0Index = 0;
    int q0Index = 0;
    /// Of each half disc.
    int triangleCount = 0;
};

}  // namespace huevella::tools
