/*
 * Places a curve in world space through its object's transform, and measures it with a ruler. The
 * ruler and `builtMode` are set together in `Rebuild`, so the queries keep to one consistent pair
 * until it runs again.
 */
#include "engine/geometry/Spline.h"

#include <algorithm>
#include <cmath>

namespace huevella {

void Spline::SetCurve(Curve value) {
    curve = std::move(value);
    Rebuild();
}

void Spline::Rebuild() {
    ruler = CurveRuler(curve, std::max(sampleRate, 1));
    builtMode = sampleMode;
}

Vec3 Spline::Evaluate(float t) const {
    return Object().ToWorld(Vec3(curve.At(CurveParameter(t)), 0));
}

float Spline::Length(float from, float to) const {
    const float local =
        ruler.DistanceAt(CurveParameter(to)) - ruler.DistanceAt(CurveParameter(from));
    // The absolute value covers a `from` beyond `to` as well as a mirrored object.
    return std::abs(local * Object().WorldScale().x);
}

std::vector<Vec3> Spline::ControlPositions() const {
    std::vector<Vec3> positions;
    for (const ControlPoint& point : curve.points) {
        positions.push_back(Object().ToWorld(Vec3(point.position, 0)));
    }
    return positions;
}

float Spline::CurveParameter(float t) const {
    // In uniform mode 0.5 becomes the parameter at half the length.
    return builtMode == SampleMode::Uniform ? ruler.ParameterAt(t * ruler.Length()) : t;
}

}  // namespace huevella
