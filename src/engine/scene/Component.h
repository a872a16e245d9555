#pragma once

#include <cstdint>

#include "engine/async/Routine.h"
#include "engine/core/Handle.h"

namespace huevella {

class CopyMap;
class SceneObject;

/// One behaviour of a scene object, which owns it. Make one with `SceneObject::Add`.
class Component : public Owner {
public:
    /// The object that carries it. Not there yet in the constructor.
    SceneObject& Object() const { return *object; }

    /// Its own switch. It runs when this is on and its object is active in the scene.
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return running; }

    /// Grows with every component that is made: the higher, the newer.
    std::uint64_t Serial() const { return serial; }

    /// Runs `routine` at once up to its first wait. It ends when the object is deactivated or the
    /// component destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Takes it off its object at the end of the frame.
    void Destroy();

protected:
    Component() = default;
    Component(const Component& other) : Owner(other), enabled(other.enabled) {}

    /// Once, as soon as the object is both fully wired and active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update, when everything made with it has been created.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After the frame's updates, routines and tweens.
    virtual void OnAfterUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Handles to all that goes in the same sweep still work here.
    virtual void OnDestroy() {}

    /// These two reach the newest component first, so a scene hears before the long-lived services.
    /// Just before its start a component is told when the app has the focus.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    /// While the app is paused only components that answer true are started and updated. It is for
    /// what stands in for the system, such as an ad that covers the game.
    virtual bool RunsWhilePaused() const { return false; }

    /// For `SceneObject::Copy`; see `Copyable`. Without it, copying throws.
    virtual Component& AddCopyTo(SceneObject& target) const;
    /// Called on a fresh copy, to point its handles at the copies of what they pointed at.
    virtual void Relink(const CopyMap& /*copies*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object = nullptr;
    std::uint64_t serial = 0;
    bool enabled = true;
    bool wired = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool heardOfPause = false;
    bool ended = false;
};

}  // namespace huevella
