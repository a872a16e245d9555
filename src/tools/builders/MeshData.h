#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace huevella::tools {

/// The lists of a mesh, or of a part of one. An absent list is not the same as an empty one.
struct MeshData {
    std::optional<std::vector<Vec3>> vertices;
    std::optional<std::vector<int>> triangles;
    std::optional<std::vector<Vec2>> uvs;
    std::optional<std::vector<Vec3>> normals;

    /// The parts one after the other, with all four lists. Each needs its vertices and triangles.
    static MeshData Combine(std::span<const MeshData> meshes);
};

}  // namespace huevella::tools
