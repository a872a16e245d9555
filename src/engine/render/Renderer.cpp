/*
 * Finds the world box by growing it around all four transformed corners of the local box, since
 * under rotation two opposite corners would not be enough.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/SceneObject.h"

namespace huevella {

Rect Renderer::Bounds() const {
    const Rect local = LocalBounds();
    const auto toWorld = [this](float x, float y) { return Vec2(Object().ToWorld({x, y, 0})); };
    Rect world = Rect::At(toWorld(local.min.x, local.min.y));
    world.Include(toWorld(local.min.x, local.max.y));
    world.Include(toWorld(local.max.x, local.min.y));
    world.Include(toWorld(local.max.x, local.max.y));
    return world;
}

}  // namespace huevella
