/*
 * Turns a button's state into what is drawn and hit. Look picks the override for the state, with
 * disabled going before pressed; the other methods apply it to the image and the drawing contexts,
 * never to the object's transform.
 */
#include "engine/ui/Button.h"

#include <glm/gtc/matrix_transform.hpp>

namespace huevella {
namespace {

void Nudge(UiContext& context, const Mat4& move) {
    context.nudge = context.nudge ? *context.nudge * move : move;
}

}  // namespace

const ButtonLook* Button::Look() const {
    if (!interactable) return &disabledLook;
    return pressed ? &pressedLook : nullptr;
}

void Button::Arrange() {
    UiImage* image = Object().Find<UiImage>();
    if (image) image->spriteOverride = Look() ? Look()->sprite : Sprite{};
}

void Button::Affect(UiContext& context) const {
    const ButtonLook* look = Look();
    if (!look) return;
    context.tint = context.tint * look->tint;
    if (look->scale == 1) return;

    // Scales about the middle: at 0.96, a point 100 units away ends 96 away.
    const Vec3 middle(Area().WorldBox().Center(), 0);
    const Mat4 scaled = glm::scale(glm::translate(Mat4(1), middle), {look->scale, look->scale, 1});
    Nudge(context, glm::translate(scaled, -middle));
}

void Button::AffectChildren(UiContext& context) const {
    const ButtonLook* look = Look();
    if (!look) return;
    context.tint = context.tint * look->contentTint;
    if (look->contentShift == Vec2(0)) return;

    // The w of 0 leaves out the object's position, so the shift is only turned and scaled.
    const Vec3 shift = Object().LocalToWorld() * Vec4(look->contentShift, 0, 0);
    Nudge(context, glm::translate(Mat4(1), shift));
}

std::optional<Rect> Button::HitBox() const {
    return Grown(Area().LocalBox(), hitMargin);
}

}  // namespace huevella
