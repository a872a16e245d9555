#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace huevella {

void SpriteRenderer::Draw(Painter& painter) {
    if (sprite) painter.DrawTexture(*sprite.texture, sprite.Bounds(), color);
}

Tween FadeTo(SpriteRenderer& renderer, float alpha, float seconds) {
    return TweenValue(
        renderer, [&renderer] { return renderer.color.a; },
        [&renderer](float value) { renderer.color.a = value; }, alpha, seconds);
}

}  // namespace huevella
