#pragma once

#include <span>
#include <vector>

#include "engine/geometry/Curve.h"

namespace huevella {

/// An area that lies in front of an outline.
struct Cover {
    std::span<const Vec2> polygon;
    /// It has a line of its own along its edge.
    bool isOutlined = false;
};

/// The stretches of the outline that stay in view, without crumbs too short to trace. Where it runs
/// along a cover's edge, it gives way only if that has an outline too.
std::vector<Curve> VisibleStretches(const Curve& outline, std::span<const Cover> covers);

}  // namespace huevella
