/*
 * Lays flat vertices on the unit square: the box around them supplies the anchor and size of a
 * map, which is then applied to each vertex in order.
 */
#include "gameplay/geometry/MeshUvs.h"

#include <algorithm>
#include <stdexcept>

namespace huevella::MeshBuilderUtils {

Rect GetBoundingBoxXY(std::span<const Vec3> vertices, bool mapOriginToCenter) {
    if (vertices.empty()) throw std::invalid_argument("A bounding box needs at least one vertex");
    Rect box = Rect::At(vertices[0]);
    for (Vec3 vertex : vertices) box.Include(Vec2(vertex));
    // The mirrored box makes it symmetric: x from 1 to 3 becomes -3 to 3, which the centred map
    // needs to stay within 0 to 1.
    if (mapOriginToCenter) box.Include(Rect{-box.max, -box.min});
    return box;
}

UvMap GetStandardUvMapXY(const Rect& boundingBox, bool preserveAspectRatio,
                         bool mapOriginToCenter) {
    Vec2 size = boundingBox.Size();
    // A 4 by 2 box is divided by 4 both ways, so V ends at 0.5.
    if (preserveAspectRatio) size = Vec2(std::max(size.x, size.y));
    return {boundingBox.min, size, mapOriginToCenter};
}

std::vector<Vec2> GetStandardUvsXY(std::span<const Vec3> vertices, bool preserveAspectRatio,
                                   bool mapOriginToCenter) {
    const Rect box = GetBoundingBoxXY(vertices, mapOriginToCenter);
    std::vector<Vec2> uvs(vertices.size());
    std::ranges::transform(vertices, uvs.begin(),
                           GetStandardUvMapXY(box, preserveAspectRatio, mapOriginToCenter));
    return uvs;
}

}  // namespace huevella::MeshBuilderUtils
