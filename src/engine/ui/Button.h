#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiImage.h"

namespace huevella {

/// How a button differs from its resting look. It changes only what is drawn, so it never gets in
/// the way of tweens or of code that sets colours, scales and sprites.
struct ButtonLook {
    /// Shown by the image on the button's object, when set.
    Sprite sprite;
    /// For the button and all below it.
    Color tint = WHITE;
    float scale = 1;
    /// How far its children, such as the label, are moved.
    Vec2 contentShift{0, 0};
    /// For its children alone.
    Color contentTint = WHITE;
};

/// Raises `onClick` when a finger comes down on its rectangle and is lifted there, without having
/// scrolled a list in between. It needs no image to be hit.
class Button final : public UiElement {
public:
    Event<> onClick;

    ButtonLook pressedLook{.tint = {0.92f, 0.92f, 0.92f, 1}, .scale = 0.96f};
    ButtonLook disabledLook{.tint = {1, 1, 1, 0.5f}};
    /// How far beyond its rectangle it can still be hit.
    float hitMargin = 0;

    /// One that is not interactable still stops the pointer, but is neither selected nor clicked.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// True while a finger that would click it is down.
    bool IsPressed() const { return pressed && interactable; }
    /// For the pointer.
    void SetPressed(bool value) { pressed = value; }

    void Arrange() override;
    void Affect(UiContext& context) const override;
    void AffectChildren(UiContext& context) const override;
    std::optional<Rect> HitBox() const override;

protected:
    void OnDisable() override { pressed = false; }

private:
    /// Null while it rests.
    const ButtonLook* Look() const;

    bool interactable = true;
    bool pressed = false;
};

}  // namespace huevella
