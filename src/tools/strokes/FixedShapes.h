#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace huevella::tools {

/// The base of the prototypes that build one mesh out of circles when they start.
class CircleShapeBuilder : public Component {
public:
    Handle<MeshFilter> meshFilter;
    float radius = 0.1f;
    /// Fewer than 3 count as 3.
    int segments = 36;

protected:
    struct Lists {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        std::vector<Vec2> uvs;
    };

    void OnStart() override;
    virtual Lists Build() const = 0;

    int Sides() const { return std::max(segments, 3); }
    /// Adds a rim whose last vertex repeats its first.
    void AddRim(Lists& lists, Vec2 center) const;
};

/// A disc at each position.
class CombinedCircularMeshBuilder final : public CircleShapeBuilder {
public:
    std::vector<Vec2> positions;

protected:
    Lists Build() const override;
};

/// A capsule: two discs, and their rims joined side by side.
class LineWithCapsMeshBuilder final : public CircleShapeBuilder {
public:
    Vec2 startPoint{};
    Vec2 endPoint{};

protected:
    Lists Build() const override;
};

}  // namespace huevella::tools
