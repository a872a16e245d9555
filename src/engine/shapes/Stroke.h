#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

struct PolylinePoint {
    Vec3 position{};
    Color color = WHITE;
    /// Multiplies the thickness of the whole line here.
    float thickness = 1;
};

enum class LineJoins { Mitred, Round };
enum class LineCaps { None, Round };

/// A line with smooth edges through some points. One without length draws nothing.
struct Stroke {
    std::span<const PolylinePoint> points;
    float thickness = 1;
    Color tint = WHITE;
    bool closed = false;
    LineJoins joins = LineJoins::Round;
    LineCaps caps = LineCaps::None;

    /// The box around the points and their thickness.
    Rect Bounds() const;
};

}  // namespace huevella
