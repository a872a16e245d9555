#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace huevella {

class Camera;
class Painter;

/// Anything that has a place in the drawing order: a renderer, or a whole canvas. It is drawn while
/// it runs. The order is by sorting layer, sorting order, distance (the nearest on top) and then
/// age (the newest on top).
class Drawable : public Component {
public:
    ~Drawable() override;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    /// An overlay is drawn over all that the cameras drew, and its world is the screen's pixels.
    virtual bool IsOverlay() const { return false; }
    /// Unless overridden: its layer is one of the camera's, and it lies between the clip planes.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Unless overridden: that of its object. A canvas answers with its plane distance.
    virtual float DistanceFrom(const Camera& camera) const;

    /// The painter comes set to this object's transform, without a clip.
    virtual void Draw(Painter& painter) = 0;

    /// Every one that exists, running or not, in no order.
    static const std::vector<Drawable*>& All();

protected:
    Drawable();
    Drawable(const Drawable& other);

private:
    std::size_t slot = 0;
};

}  // namespace huevella
