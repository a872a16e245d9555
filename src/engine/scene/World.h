#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace huevella {

/// Owns every scene object and makes every component callback. Only the engine uses it.
class World {
public:
    static World& Instance();

    const std::vector<SceneObject*>& Roots() const { return roots; }

    SceneObject& Create(std::string name, SceneObject* parent);
    void Reparent(SceneObject& object, SceneObject* newParent);
    void Adopt(Component& component);
    void Wire(const std::function<void()>& build);

    /// Makes the calls that bring the component in line with its switches.
    void Reconcile(Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    /// Dooms every root; those kept across scenes only when `keptToo`.
    void DoomRoots(bool keptToo);
    /// Disables all that is doomed, then tells it that it is destroyed, then frees it.
    void Sweep();

    void RunStarts();
    void RunPhysicsStep();
    void RunUpdates();
    void RunAfterUpdates();

    bool HasFocus() const { return focused; }
    bool IsPaused() const { return paused; }
    void SetFocus(bool value);
    void SetPaused(bool value);

private:
    bool TakesPart(const Component& component) const;
    void CallStarted(void (Component::*callback)());
    std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
    bool EndDoomedComponents();
    void Free(SceneObject& object);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
    std::vector<SceneObject*> roots;
    /// Oldest first. Entries leave only in `Sweep`, so it is safe to walk by index.
    std::vector<Component*> components;

    int wiringDepth = 0;
    std::vector<Component*> unwired;

    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;

    bool focused = true;
    bool paused = false;
};

}  // namespace huevella
