/*
 * Keeps the tree of scene objects: making, copying, switching on and off, moving and searching.
 * Creation, destruction and changes of parent go through the World, while the object works out who
 * is affected. Whether an object is active in the scene is stored, not computed on demand, so
 * changes to its switch or parent must end in RefreshActive, which spreads the new state downwards
 * and then has the World reconcile the components.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/scene/Copyable.h"
#include "engine/scene/World.h"

namespace huevella {

SceneObject& SceneObject::Create(std::string name) {
    return World::Instance().Create(std::move(name), nullptr);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return World::Instance().Create(std::move(childName), this);
}

SceneObject& SceneObject::Copy() const {
    SceneObject* copy = nullptr;
    Wire([&] {
        CopyMap copies;
        copy = &CopyTree(nullptr, copies);
        // Relinking waits until the whole tree is copied, because a handle may point at an object
        // copied later. Wire holds the callbacks back until then, so none sees a handle to the
        // original tree.
        copy->VisitComponents([&](Component& component) { component.Relink(copies); });
    });
    return *copy;
}

SceneObject& SceneObject::CopyTree(SceneObject* copyParent, CopyMap& copies) const {
    SceneObject& copy = World::Instance().Create(name, copyParent);
    copies.Record(*this, copy);
    copy.layer = layer;
    copy.localPosition = LocalPosition();
    copy.localRotation = localRotation;
    copy.localScale = localScale;
    // Set before the components are added, so there are none to reconcile yet.
    copy.SetActive(active);
    for (const auto& component : components) copies.Record(*component, component->AddCopyTo(copy));
    for (const SceneObject* child : children) child->CopyTree(&copy, copies);
    return copy;
}

void SceneObject::Destroy() {
    World::Instance().Doom(*this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : children) child->Destroy();
}

bool SceneObject::IsBeingDestroyed() const {
    return doomed || (parent && parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    if (parent) {
        // Only the root carries the flag, so the request climbs up to it.
        parent->KeepAcrossScenes();
    } else {
        kept = true;
    }
}

void SceneObject::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    // All flags are settled before the first component is reconciled. Sorting by serial then makes
    // the order that of creation, oldest first, wherever the components sit in the tree.
    std::ranges::sort(affected, {}, &Component::serial);
    for (Component* component : affected) World::Instance().Reconcile(*component);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool value = active && (!parent || parent->activeInScene);
    // Descendants depend on the switches above only through this flag, so an unchanged one ends
    // the walk. Switching on a child of an inactive parent, for example, affects nothing yet.
    if (std::exchange(activeInScene, value) == value) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActive(affected);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    // A loop in the tree would make the recursive walks endless, so it is refused before anything
    // changes.
    for (const SceneObject* above = newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(name + " can't be put under itself");
    }
    // Read before the move, since afterwards they would be worked out from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    World::Instance().Reparent(*this, newParent);
    InvalidatePlacement();

    if (keep == Keep::WorldPlace) {
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the
            // parent's scale is 0 no value would do, and the local one stays.
            if (inherited[axis] != 0) localScale[axis] = scale[axis] / inherited[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }
    // The new parent may differ from the old one in being active.
    RefreshActive();
}

void SceneObject::MoveToLastSibling() {
    World::Instance().Reparent(*this, parent);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (SceneObject* child : children) {
        // A child is tried before its own descendants, and those before its next sibling. Inactive
        // objects are found too.
        if (child->name == childName) return child;
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Must be set before Adopt, which may start the callbacks, and these can ask for the object.
    added.object = this;
    World::Instance().Adopt(added);
    return added;
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const SceneObject* child : children) child->VisitComponents(visit);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error("\"" + name + "\" has no " + TypeName(type));
}

void Wire(const std::function<void()>& build) {
    World::Instance().Wire(build);
}

}  // namespace huevella
