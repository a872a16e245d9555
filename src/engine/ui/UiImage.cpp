/*
 * Draws a sprite or a plain colour into its object's rectangle. Draw picks the override or the
 * sprite, fits the box to its shape if asked, cuts it to the filled share, and then chooses
 * between a flat, a sliced and a textured rectangle.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <vector>

#include "engine/render/Painter.h"

namespace huevella {
namespace {

Rect FittedInto(const Rect& box, Vec2 shape) {
    const Vec2 scales = box.Size() / shape;
    // The smaller scale fits both ways: a 50 by 50 shape in a 200 by 100 box becomes 100 by 100.
    const Vec2 size = shape * std::min(scales.x, scales.y);
    return Rect::FromSize(box.Center() - size * 0.5f, size);
}

}  // namespace

UiImage::UiImage(Sprite sprite, Color tint) : sprite(std::move(sprite)) {
    color = tint;
}

UiImage::UiImage(Color plainColor) : plain(true) {
    color = plainColor;
}

UiImage& UiImage::KeepAspect() {
    preserveAspect = true;
    return *this;
}

UiImage& UiImage::Filled(FillDirection direction, float amount) {
    fillDirection = direction;
    fillAmount = amount;
    return *this;
}

UiImage& UiImage::AsHitTarget() {
    isHitTarget = true;
    return *this;
}

void UiImage::Draw(Painter& painter, Color inherited) const {
    const Sprite& shown = spriteOverride ? spriteOverride : sprite;
    const Color tint = color * inherited;
    if ((!shown && !plain) || tint.a <= 0 || fillAmount <= 0) return;

    Rect box = Area().LocalBox();
    if (shown && preserveAspect) box = FittedInto(box, shown.Size());

    const float amount = std::min(fillAmount, 1.0f);

    const Vec2 share = fillDirection == FillDirection::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);
    // Shrinks towards the lower left corner, from which both directions grow.
    box = Rect::FromSize(box.min, box.Size() * share);
    if (!shown) {
        painter.FillRect(box, tint);
    } else if (shown.borders != SliceBorders{}) {
        painter.DrawSliced(shown, box, tint);
    } else {
        // The texture is cut to the same share as the box, so a half-filled image shows half the
        // picture instead of squeezing it.
        painter.DrawTexture(*shown.texture, box, tint, {{0, 0}, share});
    }
}

}  // namespace huevella
