#include "engine/ui/UiImage.h"

#include <algorithm>
#include <vector>

#include "engine/render/Painter.h"

namespace huevella {
namespace {

Rect FittedInto(const Rect& box, Vec2 shape) {
    const Vec2 scales = box.Size() / shape;
    const Vec2 size = shape * std::min(scales.x, scales.y);
    return Rect::FromSize(box.Center() - size * 0.5f, size);
}

/// Draws the slice of the box that a hand sweeps from twelve o'clock in `share` of a turn.
void DrawSweep(Painter& painter, const Texture* texture, const Rect& box, float share, Color tint) {
    std::vector<Vertex> vertices;
    const auto add = [&](Vec2 uv) { vertices.push_back({box.min + box.Size() * uv, uv, tint}); };
    const auto addOnRim = [&](float turns) {
        const Vec2 hand(std::sin(2 * PI * turns), std::cos(2 * PI * turns));
        add(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };

    add({0.5f, 0.5f});
    addOnRim(0);
    for (float corner = 0.125f; corner < share; corner += 0.25f) addOnRim(corner);
    addOnRim(share);

    std::vector<int> indices;
    for (int i = 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {0, i - 1, i});
    painter.DrawTriangles(vertices, indices, texture);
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
    if (fillDirection == FillDirection::Clockwise && amount < 1) {
        DrawSweep(painter, shown.texture.get(), box, amount, tint);
        return;
    }

    const Vec2 share = fillDirection == FillDirection::FromLeft ? Vec2(amount, 1) : Vec2(1, amount);
    box = Rect::FromSize(box.min, box.Size() * share);
    if (!shown) {
        painter.FillRect(box, tint);
    } else if (shown.borders != SliceBorders{}) {
        painter.DrawSliced(shown, box, tint, borderScale);
    } else {
        painter.DrawTexture(*shown.texture, box, tint, {{0, 0}, share});
    }
}

}  // namespace huevella
