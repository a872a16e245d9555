#pragma once

#include <span>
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
    /// Whether the corner at position `v` of the first `n` `corners` is an ear.
    bool Snip(int u, int v, int w, int n, std::span<const int> corners) const;
    static bool InsideTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point);

    std::vector<Vec2> points;
};

}  // namespace huevella
