#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

/// Discs for the stroke prototypes.
namespace huevella::tools::MeshHelper {

/// Gives the number back, and throws when it is below 1 or absurdly high.
int CheckedSegments(int segments);

/// So many points round the unit circle, anticlockwise from +X.
std::vector<Vec2> UnitRim(int segments);

/// Where such a point lies on the disc inside the texture.
inline Vec2 RimUv(Vec2 outward) {
    return 0.5f + outward / 2.0f;
}

/// A fan around the origin, without UVs.
std::shared_ptr<Mesh> CreateCircleMesh(float radius, int segments);

}  // namespace huevella::tools::MeshHelper
