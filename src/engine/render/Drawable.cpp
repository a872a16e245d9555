/*
 * Lists every drawable while it exists, each storing its own index, so that the destructor removes
 * it without a search, at the cost of the list's order. IsSeenBy asks DistanceFrom, so an override
 * of that changes the clip test too.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

// Never destroyed: scene objects may outlast the other statics.
std::vector<Drawable*>& ExistingDrawables() {
    static auto& all = *new std::vector<Drawable*>;
    return all;
}

}  // namespace

Drawable::Drawable() : slot(ExistingDrawables().size()) {
    ExistingDrawables().push_back(this);
}

Drawable::Drawable(const Drawable& other)
    : Component(other),
      sortingLayer(other.sortingLayer),
      sortingOrder(other.sortingOrder),
      slot(ExistingDrawables().size()) {
    ExistingDrawables().push_back(this);
}

Drawable::~Drawable() {
    std::vector<Drawable*>& all = ExistingDrawables();
    // The last entry fills the gap and must learn its new slot. When this is itself the last, both
    // assignments change nothing.
    all.back()->slot = slot;
    all[slot] = all.back();
    all.pop_back();
}

const std::vector<Drawable*>& Drawable::All() {
    return ExistingDrawables();
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    if (!(camera.layers & MaskOf(Object().layer))) return false;
    const float distance = DistanceFrom(camera);
    return distance >= camera.nearClip && distance <= camera.farClip;
}

float Drawable::DistanceFrom(const Camera& camera) const {
    return camera.DistanceTo(Object().Position());
}

}  // namespace huevella
