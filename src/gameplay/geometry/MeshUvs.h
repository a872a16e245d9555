#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Texture coordinates for flat meshes.
namespace huevella::MeshBuilderUtils {

/// Turns a vertex's X and Y into its UV.
struct UvMap {
    Vec2 anchor{};
    Vec2 size{1};
    bool mapOriginToCenter = false;

    Vec2 operator()(Vec3 vertex) const {
        return mapOriginToCenter ? Vec2(vertex) / size + 0.5f : (Vec2(vertex) - anchor) / size;
    }
};

/// The box around the vertices, made symmetric about the origin when asked. Throws without any.
Rect GetBoundingBoxXY(std::span<const Vec3> vertices, bool mapOriginToCenter);

/// The map that lays the box on the unit square, with one scale for both axes when asked.
UvMap GetStandardUvMapXY(const Rect& boundingBox, bool preserveAspectRatio, bool mapOriginToCenter);

/// One UV for each vertex, by the two functions above.
std::vector<Vec2> GetStandardUvsXY(std::span<const Vec3> vertices, bool preserveAspectRatio,
                                   bool mapOriginToCenter);

}  // namespace huevella::MeshBuilderUtils
