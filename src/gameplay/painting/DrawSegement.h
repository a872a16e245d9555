#pragma once

#include "engine/core/Math.h"

namespace huevella {

/// The way that the brush went in one frame.
struct DrawSegement {
    DrawSegement(Vec2 from, Vec2 to)
        : p1(from), p2(to), direction(Direction(to - from)), normal(direction.y, -direction.x) {}

    Vec2 p1;
    Vec2 p2;
    /// Zero for a segment without length.
    Vec2 direction;
    Vec2 normal;
    /// Its width as a share of the brush's. It grows with time, as wet paint spreads.
    float t = 0.5f;
};

}  // namespace huevella
