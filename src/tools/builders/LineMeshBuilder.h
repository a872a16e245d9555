#pragma once

#include "tools/builders/MeshBuilder.h"
#include "tools/builders/MeshBuilderUtils.h"

namespace huevella::tools {

/// A thick line with mitred corners: for each point an upper and a lower vertex.
class LineMeshBuilder final : public MeshBuilder {
public:
    std::vector<Vec3> points;
    bool loop = false;
    float width = 0;

protected:
    std::vector<Vec3> CalculateVertices() override;
    /// U runs along the line by length; V is 0 on its upper side.
    std::optional<std::vector<Vec2>> CalculateUvs(std::span<const Vec3> built) override;
    std::vector<int> CalculateTriangles() override;

private:
    /// The two sides of a segment, from its start.
    struct Sides {
        Line upper;
        Line lower;
    };

    int SegmentCount() const { return static_cast<int>(points.size()) - (loop ? 0 : 1); }
    Sides SidesAt(Vec3 point, Vec3 direction) const;
    void AddCorner(std::vector<Vec3>& built, const Sides& before, const Sides& after);
};

}  // namespace huevella::tools
