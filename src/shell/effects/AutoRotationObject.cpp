/*
 * Turns the object about its z axis by an angle scaled to the frame's length, so 0.02 seconds at
 * speed 100 gives 2 degrees.
 */
#include "shell/effects/AutoRotationObject.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

void AutoRotationObject::OnUpdate() {
    const float radians = glm::radians(angularSpeed * Clock::DeltaSeconds());
    const Quat turn = glm::angleAxis(radians, Vec3(0, 0, 1));
    // Normalized so that rounding errors don't build up over many frames.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

}  // namespace huevella
