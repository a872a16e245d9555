#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Copyable.h"
#include "engine/shapes/Stroke.h"

namespace huevella {

/// A straight line in its object's XY plane. One without length draws nothing.
class Line : public Copyable<Line, Renderer> {
public:
    Vec3 start{};
    Vec3 end{};
    float thickness = 0.1f;
    Color color = WHITE;
    LineCaps caps = LineCaps::Round;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;
};

}  // namespace huevella
