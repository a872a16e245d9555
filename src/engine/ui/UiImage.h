#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiElement.h"

namespace huevella {

/// From where a partly filled image grows.
enum class FillDirection { FromLeft, FromBottom };

/// A sprite, or a plain colour, over its object's rectangle. A sprite with borders is sliced.
class UiImage final : public UiGraphic {
public:
    /// Shows nothing until it is given a sprite.
    UiImage() = default;
    explicit UiImage(Sprite sprite, Color tint = WHITE);
    /// A plain colour.
    explicit UiImage(Color plainColor);

    /// Any texture will do: `image.sprite = Sprite{texture};`.
    Sprite sprite;
    /// Makes it as large as fits without stretching, in the middle of the rectangle.
    bool preserveAspect = false;

    /// How much of it shows, from 0 to 1. A sliced sprite that fills from a side keeps both its
    /// ends.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::FromLeft;

    /// While set, it shows in place of `sprite`. A button puts its pressed and disabled faces here.
    Sprite spriteOverride;

    // For chaining.

    UiImage& KeepAspect();
    UiImage& Filled(FillDirection direction, float amount);
    UiImage& AsHitTarget();

    void Draw(Painter& painter, Color tint) const override;

private:
    bool plain = false;
};

}  // namespace huevella
