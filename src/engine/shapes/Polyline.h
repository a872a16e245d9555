#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Copyable.h"
#include "engine/shapes/Stroke.h"

namespace huevella {

/// A line through points in its object's XY plane. It always lies flat and blends with what is
/// under it, and its thickness scales with the object.
class Polyline : public Copyable<Polyline, Renderer> {
public:
    std::vector<PolylinePoint> points;
    float thickness = 1;
    /// Multiplies the colours of the points.
    Color color = WHITE;
    bool closed = false;
    LineJoins joins = LineJoins::Mitred;
    LineCaps caps = LineCaps::None;

    Rect LocalBounds() const override { return AsStroke().Bounds(); }
    void Draw(Painter& painter) override;

private:
    Stroke AsStroke() const { return {points, thickness, color, closed, joins, caps}; }
};

}  // namespace huevella
