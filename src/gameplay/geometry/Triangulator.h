#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace huevella {

/// Cuts a polygon into triangles by clipping its ears.
class Triangulator {
public:
    /// The polygon may run either way round, and must not repeat its first point.
    explicit Triangulator(std::vector<Vec2> points) : points(std::move(points)) {}

    /// Three indices for each clockwise triangle. A polygon that crosses itself gives only those
    /// found before the ears ran out.
    std::vector<int> Triangulate() const;

private:
    /// Positive when the points run anticlockwise.
    float Area() const;

    std::vector<Vec2> points;
};

}  // namespace huevella
