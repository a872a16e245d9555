/*
 * Tracks objects and components and decides when each callback is due. Adopt queues a component,
 * the outermost Wire marks the queue as wired, and Reconcile compares a component's switches with
 * what it was last told and makes the missing calls. Doom only takes a note; Sweep later does the
 * ending and the freeing. Callbacks may come back into these methods, so flags are set before the
 * calls they guard.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Guard.h"

namespace huevella {

World& World::Instance() {
    static World world;
    return world;
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    objects.emplace(&object, std::move(owned));
    if (parent) {
        object.parent = parent;
        object.layer = parent->layer;
        object.activeInScene = parent->activeInScene;
    }
    SiblingsOf(object).push_back(&object);
    return object;
}

std::vector<SceneObject*>& World::SiblingsOf(const SceneObject& object) {
    return object.parent ? object.parent->children : roots;
}

void World::Reparent(SceneObject& object, SceneObject* newParent) {
    // SiblingsOf goes by the present parent, so the object has to leave its old list before
    // `parent` changes and join the new list after.
    std::erase(SiblingsOf(object), &object);
    object.parent = newParent;
    // DoomRoots looks at this mark on roots alone. Clearing it here means that an object which
    // later becomes a root again is not kept by an old mark.
    if (newParent) object.kept = false;
    SiblingsOf(object).push_back(&object);
}

void World::Adopt(Component& component) {
    static std::uint64_t count = 0;
    component.serial = ++count;
    components.push_back(&component);
    // Outside any build this is the outermost Wire, so the component is reconciled before Adopt
    // returns. Within a build it waits for the outer one to end.
    Wire([&] { unwired.push_back(&component); });
}

void World::Wire(const std::function<void()>& build) {
    const std::size_t unwiredBefore = unwired.size();
    ++wiringDepth;
    try {
        build();
    } catch (...) {
        // What was left half wired never comes to life.
        --wiringDepth;
        unwired.resize(unwiredBefore);
        throw;
    }
    if (--wiringDepth > 0) return;

    // The queue is emptied before any callback runs, because a callback may adopt components and
    // so begin an outermost Wire of its own.
    const auto batch = std::exchange(unwired, {});
    // All are marked before the first is reconciled, so a callback that touches a later component
    // of the batch finds it wired.
    for (Component* component : batch) component->wired = true;
    for (Component* component : batch) Reconcile(*component);
}

void World::Reconcile(Component& component) {
    const auto isLive = [&] {
        return component.wired && !component.ended && component.object->activeInScene;
    };
    if (isLive() && !std::exchange(component.created, true)) {
        Guarded([&] { component.OnCreate(); });
    }
    // Routines stop when the object is inactive or the component has ended; clearing `enabled`
    // alone leaves them running.
    if (!isLive()) component.StopRoutines();

    // Liveness is asked again here, since OnCreate may have switched the component off or its
    // object.
    const bool shouldRun = isLive() && component.enabled;
    if (std::exchange(component.running, shouldRun) == shouldRun) return;
    Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void World::Doom(SceneObject& object) {
    if (!std::exchange(object.doomed, true)) doomedObjects.emplace_back(object);
}

void World::Doom(Component& component) {
    doomedComponents.emplace_back(component);
}

void World::DoomRoots(bool keptToo) {
    for (SceneObject* root : roots) {
        if (keptToo || !root->kept) Doom(*root);
    }
}

// Ends what is newly doomed, oldest first, and returns whether there was any. `ended` keeps a
// component that is doomed twice, or along with its object, from being taken twice. Every
// OnDisable of the round comes before its first OnDestroy.
bool World::EndDoomedComponents() {
    std::vector<Component*> ending;
    const auto take = [&](Component& component) {
        if (!std::exchange(component.ended, true)) ending.push_back(&component);
    };
    for (const auto& object : doomedObjects) object->VisitComponents(take);
    for (const auto& component : doomedComponents) take(*component);
    std::ranges::sort(ending, {}, &Component::serial);

    for (Component* component : ending) Reconcile(*component);
    for (Component* component : ending) {
        if (component->created) Guarded([&] { component->OnDestroy(); });
    }
    return !ending.empty();
}

void World::Sweep() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // The callbacks may doom more, or add to what is doomed.
    while (EndDoomedComponents()) {
    }

    std::vector<Component*> ended;
    std::erase_if(components, [&](Component* component) {
        if (component->ended) ended.push_back(component);
        return component->ended;
    });
    for (Component* component : ended) component->Expire();
    for (Component* component : ended) {
        auto& siblings = component->object->components;
        const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        // Ownership is moved out first, so the destructor runs at the end of this round, when the
        // object's list no longer holds the component.
        const auto leaving = std::move(*slot);
        siblings.erase(slot);
    }
    doomedComponents.clear();

    for (const auto& object : std::exchange(doomedObjects, {})) {
        // An object below another doomed one may have been freed along with it, which leaves its
        // handle empty.
        if (!object) continue;
        std::erase(SiblingsOf(*object), object.Get());
        Free(*object);
    }
}

void World::Free(SceneObject& object) {
    for (SceneObject* child : object.children) Free(*child);
    objects.erase(&object);
}

bool World::TakesPart(const Component& component) const {
    return component.running && (!paused || component.RunsWhilePaused());
}

void World::RunStarts() {
    // The size is read anew each round, so components that a callback adds are reached in the same
    // pass.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.started || !TakesPart(component)) continue;
        component.started = true;
        // SetFocus passes over what has not started, so a component learns of the present focus
        // here.
        if (focused) Guarded([&] { component.OnFocus(true); });
        Guarded([&] { component.OnStart(); });
    }
}

void World::CallStarted(void (Component::*callback)()) {
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.started && TakesPart(component)) Guarded([&] { (component.*callback)(); });
    }
}

void World::RunPhysicsStep() {
    CallStarted(&Component::OnPhysicsStep);
}
void World::RunUpdates() {
    CallStarted(&Component::OnUpdate);
}
void World::RunAfterUpdates() {
    CallStarted(&Component::OnAfterUpdate);
}

void World::SetFocus(bool value) {
    if (std::exchange(focused, value) == value) return;
    // Newest first. Components added by these callbacks lie beyond the starting index and are not
    // visited.
    for (std::size_t i = components.size(); i-- > 0;) {
        Component& component = *components[i];
        if (component.started && component.running) Guarded([&] { component.OnFocus(value); });
    }
}

void World::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    for (std::size_t i = components.size(); i-- > 0;) {
        Component& component = *components[i];
        const bool listens = component.started && component.running;
        // One that began to run during the pause gets no resume.
        const bool heard = std::exchange(component.heardOfPause, listens && value);
        if (listens && (value || heard)) Guarded([&] { component.OnPause(value); });
    }
}

}  // namespace huevella
