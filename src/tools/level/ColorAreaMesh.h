#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace huevella::tools {

/// Measures point lists and meshes.
class ColorAreaMesh final : public Component {
public:
    struct Bounds {
        Vec3 center{};
        Vec3 size{};
    };

    /// All zero without points.
    static Bounds CalculateBounds(std::span<const Vec3> points);
    static Bounds CalculateBounds(std::span<const Vec2> points);

    static float TriangleArea(Vec3 v0, Vec3 v1, Vec3 v2);
    static float CalculateMeshArea(const Mesh& mesh);
    /// How much of the texture its triangles cover. Throws when they have no UVs.
    static float CalculateUVArea(const Mesh& mesh);
};

}  // namespace huevella::tools
