/*
 * Keeps a list of all cameras from construction to destruction, running or not, and picks the
 * screen's cameras from it on request. Pixel and world conversions share one half extent, whose
 * height is orthographicSize and whose width follows the aspect, so WorldToScreen takes a point
 * from ScreenToWorld back to its pixel, at any distance. Render insists on a target first, then
 * draws through a batcher of its own and flushes it before returning.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Immediate.h"
#include "engine/render/Pass.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

// Oldest first. Never destroyed: scene objects may outlast the other statics.
std::vector<Camera*>& ExistingCameras() {
    static auto& all = *new std::vector<Camera*>;
    return all;
}

bool DrawsToScreen(const Camera* camera) {
    return camera->IsRunning() && !camera->target;
}

Vec2 HalfExtent(const Camera& camera) {
    return Vec2(camera.Aspect(), 1) * camera.orthographicSize;
}

}  // namespace

Camera::Camera() {
    ExistingCameras().push_back(this);
}

Camera::~Camera() {
    // The rest keep their order, on which Main relies to find the oldest.
    std::erase(ExistingCameras(), this);
}

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(ExistingCameras(), DrawsToScreen);
    return found == ExistingCameras().end() ? nullptr : *found;
}

std::vector<Camera*> Camera::OnScreen() {
    std::vector<Camera*> cameras;
    std::ranges::copy_if(ExistingCameras(), std::back_inserter(cameras), DrawsToScreen);
    return cameras;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    // For 800 by 600 pixels and an orthographicSize of 5, pixel (800, 300) becomes (1, 0), then an
    // offset of about (6.67, 0).
    const Vec2 offset = (pixel / PixelSize() * 2.0f - 1.0f) * HalfExtent(*this);
    return Object().Position() + Object().Rotation() * Vec3(offset, distance);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 offset = WorldToCamera() * Vec4(point, 1);
    return (offset / HalfExtent(*this) + 1.0f) * 0.5f * PixelSize();
}

float Camera::DistanceTo(Vec3 point) const {
    return glm::dot(point - Object().Position(), Object().Rotation() * Vec3(0, 0, 1));
}

Mat4 Camera::WorldToCamera() const {
    // For a unit quaternion the conjugate is the inverse turn. The translation applies first, so
    // points turn about the camera.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())),
                          -Object().Position());
}

Mat4 Camera::Projection() const {
    return Immediate::Orthographic({-HalfExtent(*this), HalfExtent(*this)}, nearClip, farClip);
}

void Camera::Render() {
    if (!target) throw std::logic_error("The camera has no texture to draw into");
    if (!Device::Current) return;
    Batcher batcher(target->GetSurface());
    DrawView(*this, batcher);
    batcher.Flush();
}

}  // namespace huevella
