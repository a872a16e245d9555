/*
 * Passes a component's requests on to the World and to the routines, which do the work.
 */
#include "engine/scene/Component.h"

#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace huevella {

void Component::SetEnabled(bool value) {
    // Setting the same value again does nothing, and before the component has an object only the
    // flag is stored.
    if (std::exchange(enabled, value) != value && object) World::Instance().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Needs the object, so it can't be called from a constructor.
    if (ended || !object->IsActiveInScene()) return {};
    return huevella::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    huevella::StopRoutines(*this);
}

void Component::Destroy() {
    World::Instance().Doom(*this);
}

Component& Component::AddCopyTo(SceneObject&) const {
    throw std::logic_error(TypeName(typeid(*this)) + " can't be copied");
}

}  // namespace huevella
