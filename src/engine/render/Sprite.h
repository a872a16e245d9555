#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace huevella {

/// The rim of a sprite that keeps its size when the sprite is stretched, in its pixels.
struct SliceBorders {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr SliceBorders All(float pixels) { return {pixels, pixels, pixels, pixels}; }
    bool operator==(const SliceBorders&) const = default;
};

/// A texture and how to place it. It is a small value: copy it freely. The default one is empty.
struct Sprite {
    std::shared_ptr<Texture> texture;
    /// The point that lies on its object: (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 pivot{0.5f, 0.5f};
    /// For sprites in the world. On a canvas a pixel is a unit.
    float pixelsPerUnit = 100;
    SliceBorders borders;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// In pixels; zero when it is empty.
    Vec2 Size() const;
    /// In world units, around its pivot.
    Rect Bounds() const;

    Sprite WithPivot(Vec2 value) const { return {texture, value, pixelsPerUnit, borders}; }
    Sprite WithPixelsPerUnit(float value) const { return {texture, pivot, value, borders}; }
    Sprite WithBorders(SliceBorders value) const { return {texture, pivot, pixelsPerUnit, value}; }
};

/// The asset sprites/<name>.png, as in `LoadSprite("icons/home")`. It is read once and kept.
/// Throws when there is no such sprite.
Sprite LoadSprite(std::string_view name);

}  // namespace huevella
