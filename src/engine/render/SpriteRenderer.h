/*
 * Joins a sprite and a tint to an object; the sprite's bounds serve both as the box to draw and as
 * the source of the world bounds.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Copyable.h"
#include "engine/tween/Tween.h"

namespace huevella {

/// Shows a sprite in the world.
class SpriteRenderer : public Copyable<SpriteRenderer, Renderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite(std::move(sprite)) {}

    Sprite sprite;
    Color color = WHITE;

    // An empty sprite gives a box without area.
    Rect LocalBounds() const override { return sprite.Bounds(); }
    void Draw(Painter& painter) override;
};

Tween FadeTo(SpriteRenderer& renderer, float alpha, float seconds);

}  // namespace huevella
