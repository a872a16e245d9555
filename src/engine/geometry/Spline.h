#pragma once

#include <vector>

#include "engine/geometry/Curve.h"
#include "engine/scene/Copyable.h"

namespace huevella {

enum class SampleMode {
    /// Every segment has an equal share of the parameter.
    PerSegment,
    /// The parameter is the share of the whole length.
    Uniform,
};

/// A curve in its object's XY plane. Parameters run from 0 to 1; answers are in world space.
class Spline final : public Copyable<Spline> {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 10;

    Spline() = default;
    explicit Spline(Curve curve) { SetCurve(std::move(curve)); }

    const Curve& GetCurve() const { return curve; }
    void SetCurve(Curve value);

    /// A change to these two counts from the next `Rebuild`. The rate is how many chords each
    /// segment is measured with.
    SampleMode sampleMode = SampleMode::PerSegment;
    int sampleRate = DEFAULT_SAMPLE_RATE;
    void Rebuild();

    /// Throws for a spline without points.
    Vec3 Evaluate(float t) const;
    /// Takes the object to be scaled alike in X and Y.
    float Length(float from = 0, float to = 1) const;
    std::vector<Vec3> ControlPositions() const;

private:
    float CurveParameter(float t) const;

    Curve curve;
    CurveRuler ruler;
    SampleMode builtMode = SampleMode::PerSegment;
};

}  // namespace huevella
