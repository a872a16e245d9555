// Where a scene object lies: its position, rotation and scale.

#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

constexpr float FULL_TURN_DEGREES = 360;

Quat FromDegrees(Vec3 degrees) {
    return Quat(glm::radians(degrees));
}

Vec3 ToDegrees(Quat rotation) {
    // Euler angles can come out negative, and the wrap turns -90 into 270.
    const Vec3 degrees = glm::mod(glm::degrees(glm::eulerAngles(rotation)), FULL_TURN_DEGREES);
    // A hair below zero rounds to a full turn.
    return glm::mix(degrees, Vec3(0), glm::equal(degrees, Vec3(FULL_TURN_DEGREES)));
}

}  // namespace

Vec3 SceneObject::LocalPosition() const {
    // A placement decides X and Y only; Z is the object's own in either case.
    return placement ? Vec3(placement->LocalXY(), localPosition.z) : localPosition;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    // Told before the invalidation, so whoever then asks for the position gets the new one.
    if (placement) placement->SetLocalXY(position);
    InvalidatePlacement();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    InvalidatePlacement();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    InvalidatePlacement();
}

void SceneObject::SetLocalAngles(Vec3 degrees) {
    SetLocalRotation(FromDegrees(degrees));
}

void SceneObject::SetPosition(Vec3 position) {
    // Under a parent with a scale of 0 on an axis, ToLocal gives 0 there, and the position asked
    // for can't be reached.
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    // Takes the parent's turn out first: for 120 degrees about Z under a parent at 90, the local
    // rotation is 30.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::Angles() const {
    return ToDegrees(Rotation());
}

void SceneObject::SetAngles(Vec3 degrees) {
    SetRotation(FromDegrees(degrees));
}

Vec3 SceneObject::WorldScale() const {
    // Multiplied axis by axis, without regard to rotations in between.
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::LocalToWorld() const {
    // Worked out on first use and kept until InvalidatePlacement. Asking here fills in the
    // ancestors' matrices too.
    if (!localToWorldKnown) {
        Mat4 local = glm::mat4_cast(localRotation);
        // Scaling the columns of the rotation means that a point is scaled first, then turned,
        // then moved.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
        local[3] = Vec4(LocalPosition(), 1);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        localToWorldKnown = true;
    }
    return localToWorld;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return LocalToWorld() * Vec4(localPoint, 1);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // Undoes LocalToWorld from the root down: each level takes off its position, then its
    // rotation, then its scale. At X 10 with a scale of 2 and no rotation, a world X of 14 becomes
    // 2.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::inverse(localRotation) * (inParent - LocalPosition());
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] = localScale[axis] != 0 ? point[axis] / localScale[axis] : 0;
    }
    return point;
}

void SceneObject::SetPlacement(Placement* newPlacement) {
    placement = newPlacement;
    InvalidatePlacement();
}

void SceneObject::InvalidatePlacement() {
    // Cleared before the placement is told and before the children are visited, so neither reads
    // an old matrix. The walk does not stop at a matrix that is already unknown, as placements
    // further down must still hear of the change.
    localToWorldKnown = false;
    if (placement) placement->OnPlacementChanged();
    for (SceneObject* child : children) child->InvalidatePlacement();
}

}  // namespace huevella
