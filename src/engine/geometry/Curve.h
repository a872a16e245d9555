#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace huevella {

/// A point that a curve passes through, with the Bézier handles on either side of it as offsets.
/// Without handles it is a corner between straight lines.
struct ControlPoint {
    Vec2 position{};
    Vec2 handleIn{};
    Vec2 handleOut{};

    bool operator==(const ControlPoint&) const = default;
};

/// A chain of cubic Bézier segments in a plane.
struct Curve {
    std::vector<ControlPoint> points;
    /// A last segment leads back to the first point.
    bool closed = false;

    /// A smooth curve through the positions.
    static Curve Through(std::span<const Vec2> positions, bool closed = false);
    /// Straight lines between the positions.
    static Curve Straight(std::span<const Vec2> positions, bool closed = false);

    int SegmentCount() const;
    /// The position at `t` from 0 to 1, of which every segment has an equal share however long it
    /// is. Throws for a curve without points.
    Vec2 At(float t) const;
    /// The four Bézier points of one segment.
    std::array<Vec2, 4> Segment(int index) const;

    /// A polyline within `tolerance` of the curve. That of a closed curve doesn't repeat its start.
    std::vector<Vec2> Flatten(float tolerance) const;

    bool operator==(const Curve&) const = default;
};

/// Measures a curve once, to convert between its parameter and the distance along it.
class CurveRuler {
public:
    CurveRuler() = default;
    CurveRuler(const Curve& curve, int samplesPerSegment);

    float Length() const { return distances.back(); }
    float DistanceAt(float t) const;
    float ParameterAt(float distance) const;

private:
    /// From the start of the curve to each of its evenly spaced parameters.
    std::vector<float> distances{0};
};

}  // namespace huevella
