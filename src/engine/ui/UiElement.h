#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace huevella {

class Painter;

/// What a UI object takes over from itself and its ancestors.
struct UiContext {
    /// Multiplies every colour, and the opacity.
    Color tint = WHITE;
    /// The part of the world outside which nothing is seen or hit.
    std::optional<Rect> clip;
    bool takesPointer = true;
    /// Moves what is drawn, in the world, and leaves layout and hits alone: a pressed button's dip.
    std::optional<Mat4> nudge;
};

/// A component that takes part in its canvas, while it is enabled. A canvas goes through its tree
/// parents first and in the order of the children, so later objects lie on top.
class UiElement : public Component {
public:
    /// Its object's rectangle.
    UiRect& Area() const;

    /// Places its children. Called once in every frame, after the after-updates.
    virtual void Arrange() {}
    /// Changes what its own object and all below it take over.
    virtual void Affect(UiContext& /*context*/) const {}
    /// Changes what only the objects below it take over.
    virtual void AffectChildren(UiContext& /*context*/) const {}
    /// The painter comes set to its object's own space.
    virtual void Draw(Painter& /*painter*/, Color /*tint*/) const {}
    /// The part of its object's own space in which it stops the pointer, if any.
    virtual std::optional<Rect> HitBox() const { return std::nullopt; }

private:
    mutable Handle<UiRect> area;
};

/// Something that is seen: an image or a text.
class UiGraphic : public UiElement {
public:
    Color color = WHITE;
    /// Stops the pointer, as a popup's backdrop does. Buttons and scroll views do so by themselves.
    bool isHitTarget = false;

    std::optional<Rect> HitBox() const override;
};

}  // namespace huevella
