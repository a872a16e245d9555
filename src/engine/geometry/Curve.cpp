/*
 * Evaluates and measures chains of cubic Bézier segments. `Segment` turns two neighbouring control
 * points into the four that `Bezier` takes, and sampling, flattening and measuring all go through
 * this pair. A `CurveRuler` keeps only running chord lengths at even steps of the parameter, and
 * converts either way by looking between two entries of that table.
 */
#include "engine/geometry/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace huevella {
namespace {

Vec2 Bezier(const std::array<Vec2, 4>& p, float t) {
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

/// How many even steps keep a segment's chords within `tolerance` of it.
int StepsToFlatten(const std::array<Vec2, 4>& p, float tolerance) {
    // A segment without handles is straight, yet its `bend` below would not be zero.
    if (p[0] == p[1] && p[2] == p[3]) return 1;
    const float bend =
        std::max(glm::length(p[0] - 2.0f * p[1] + p[2]), glm::length(p[1] - 2.0f * p[2] + p[3]));
    // The error of a chord falls with the square of the number of steps. With a bend of 12 and a
    // tolerance of 0.25 this is the root of 36, so 6 steps.
    return std::max(1, int(std::ceil(std::sqrt(0.75f * bend / tolerance))));
}

}  // namespace

Curve Curve::Through(std::span<const Vec2> positions, bool closed) {
    Curve curve = Straight(positions, closed);
    const int count = int(positions.size());
    // A closed curve wraps round, where `+ count` keeps index -1 from giving a negative remainder.
    // An open one repeats its end point.
    const auto neighbour = [&](int index) {
        return positions[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    for (int i = 0; i < count; ++i) {
        // The direction at a point is that between its neighbours. With these at (0, 0) and (6, 0)
        // the handle is (1, 0).
        curve.points[i].handleOut = (neighbour(i + 1) - neighbour(i - 1)) / 6.0f;
        curve.points[i].handleIn = -curve.points[i].handleOut;
    }
    return curve;
}

Curve Curve::Straight(std::span<const Vec2> positions, bool closed) {
    Curve curve{.closed = closed};
    for (Vec2 position : positions) curve.points.push_back({position});
    return curve;
}

int Curve::SegmentCount() const {
    if (points.empty()) return 0;
    // A closed curve of one point has one segment, from the point to itself.
    return int(points.size()) - (closed ? 0 : 1);
}

std::array<Vec2, 4> Curve::Segment(int index) const {
    const ControlPoint& from = points.at(index);
    // The remainder leads the last segment of a closed curve back to the first point.
    const ControlPoint& to = points[(index + 1) % points.size()];
    return {from.position, from.position + from.handleOut, to.position + to.handleIn, to.position};
}

Vec2 Curve::At(float t) const {
    if (points.empty()) throw std::logic_error("The curve has no points");
    const int segments = SegmentCount();
    if (segments == 0) return points[0].position;
    const float along = std::clamp(t, 0.0f, 1.0f) * segments;
    // At `t` = 1 `along` equals the number of segments, so the index is capped and the last
    // segment is taken at its end.
    const int index = std::min(int(along), segments - 1);
    return Bezier(Segment(index), along - index);
}

std::vector<Vec2> Curve::Flatten(float tolerance) const {
    std::vector<Vec2> line;
    for (int index = 0; index < SegmentCount(); ++index) {
        const auto segment = Segment(index);
        const int steps = StepsToFlatten(segment, tolerance);
        // Each segment leaves out its end, because the next one starts there. Only an open curve
        // needs its last point added.
        for (int step = 0; step < steps; ++step)
            line.push_back(Bezier(segment, float(step) / steps));
    }
    if (!closed && !points.empty()) line.push_back(points.back().position);
    return line;
}

CurveRuler::CurveRuler(const Curve& curve, int samplesPerSegment) {
    // Summed in double precision, so that rounding doesn't pile up over many short chords.
    double distance = 0;
    for (int index = 0; index < curve.SegmentCount(); ++index) {
        const auto segment = curve.Segment(index);
        Vec2 previous = segment[0];
        for (int step = 1; step <= samplesPerSegment; ++step) {
            const Vec2 position = Bezier(segment, float(step) / samplesPerSegment);
            distance += glm::distance(glm::dvec2(previous), glm::dvec2(position));
            distances.push_back(float(distance));
            previous = position;
        }
    }
}

// With distances 0, 2 and 6, a `t` of 0.75 lies 1.5 steps along, halfway from 2 to 6, and gives 4.
float CurveRuler::DistanceAt(float t) const {
    const int steps = int(distances.size()) - 1;
    const float along = std::clamp(t, 0.0f, 1.0f) * steps;
    const int step = int(along);
    return step < steps ? std::lerp(distances[step], distances[step + 1], along - step) : Length();
}

float CurveRuler::ParameterAt(float distance) const {
    if (distance <= 0) return 0;
    // Finds the first entry that is strictly greater, so the division below is never by zero, even
    // where points coincide. As the first entry is 0 and `distance` is above it, there is an entry
    // before.
    const auto after = std::ranges::upper_bound(distances, distance);
    if (after == distances.end()) return 1;
    const auto before = after - 1;
    const float along = (before - distances.begin()) + (distance - *before) / (*after - *before);
    return along / (distances.size() - 1);
}

}  // namespace huevella
