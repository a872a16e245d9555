#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tools/support/Colliders.h"
#include "tools/support/Require.h"

namespace huevella::tools {

inline Camera& MainCamera() {
    return Require(Camera::Main(), "The main camera");
}

/// Where the pointer lies on the plane z = 0.
inline Vec3 PointerOnPlane() {
    const Camera& camera = MainCamera();
    return {Vec2(camera.ScreenToWorld(Input::PointerPosition(), -camera.Object().Position().z)), 0};
}

/// The nearest collider under the pointer.
inline std::optional<RayHit> CastRayAtPointer() {
    const Camera& camera = MainCamera();
    return CastRay({camera.ScreenToWorld(Input::PointerPosition(), camera.nearClip),
                    camera.Object().Rotation() * Vec3(0, 0, 1)});
}

}  // namespace huevella::tools
