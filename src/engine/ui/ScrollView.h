#pragma once

#include "engine/ui/UiClip.h"

namespace huevella {

enum class Axis { Horizontal, Vertical };

/// A window on a longer content, which follows a drag, coasts on and springs back from its ends.
///
/// Scroll views may lie inside each other: a drag goes to the innermost one along whose axis it
/// sets off.
class ScrollView : public UiClip {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

    /// The child to build under, made at the first call. It is as broad as the view; give it its
    /// length with `SetSizeDeltaY`, or `SetSizeDeltaX` in a horizontal view.
    UiRect& Content();

    Axis ScrollAxis() const { return axis; }

    /// How far it is scrolled from the top or the left, in canvas units.
    float Offset() const { return offset; }
    float MaxOffset();
    /// Goes there at once, within its ends, and stops.
    void SetOffset(float value);

    bool IsDragged() const { return dragged; }
    /// True while it is dragged, coasts or springs back.
    virtual bool IsMoving();

    // For the pointer. Points are in the world.

    /// A finger came down on it. True when that stopped a run too fast for the press to be a tap.
    virtual bool Catch();
    void BeginDrag(Vec3 point);
    void Drag(Vec3 point);
    virtual void EndDrag();

    void Arrange() override;
    std::optional<Rect> HitBox() const override { return Area().LocalBox(); }

protected:
    void OnDisable() override;

    /// Moves it on by one frame while no finger holds it.
    virtual void Glide(float seconds);
    /// Like `SetOffset`, but also beyond its ends, and without stopping.
    void MoveTo(float value);
    float ViewLength() const;
    /// The share of something that is left after dying away at `rate` a second.
    static float Decay(float rate, float seconds);

    /// In canvas units a second, positive while the offset grows.
    float velocity = 0;

private:
    float Along(Vec3 point) const;
    float WithinEnds(float value);

    Axis axis;
    Handle<UiRect> content;
    float offset = 0;
    bool dragged = false;
    float grabbedAt = 0;
    float grabbedOffset = 0;
};

}  // namespace huevella
