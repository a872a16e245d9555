/*
 * Draws the sprite over its own bounds in the object's space, and fades it by tweening the alpha
 * of its colour.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace huevella {

void SpriteRenderer::Draw(Painter& painter) {
    if (sprite) painter.DrawTexture(*sprite.texture, sprite.Bounds(), color);
}

Tween FadeTo(SpriteRenderer& renderer, float alpha, float seconds) {
    return TweenField(renderer, renderer.color.a, alpha, seconds);
}

}  // namespace huevella
