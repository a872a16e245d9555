#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace huevella {

/// A component that shows one thing at its object. `SetEnabled` shows and hides it.
class Renderer : public Drawable {
public:
    /// Set it on an object of an overlay canvas, to be drawn among the overlays.
    bool overlay = false;

    /// The box of the world that it covers, shown or not.
    Rect Bounds() const;
    /// The same in its object's own space.
    virtual Rect LocalBounds() const = 0;

    bool IsOverlay() const override { return overlay; }
};

}  // namespace huevella
