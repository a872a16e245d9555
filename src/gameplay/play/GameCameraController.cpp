/*
 * Eases an orthographic camera towards a target position and size, covering a share of the
 * remaining way each frame. The public requests work out targets and raise flags; OnUpdate then
 * moves and zooms until each flag drops on arrival. Moving and zooming settle separately, and a
 * newer request replaces the targets it sets. The callback for the entire picture waits for the
 * zoom alone, so the camera may still be moving when it runs.
 */
#include "gameplay/play/GameCameraController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

/// Closer than this to its target, the camera jumps there and rests.
constexpr float ARRIVAL_UNITS = 0.01f;

float ShareOfThisFrame(float speed) {
    // At speed 5, a frame of 0.02 seconds covers 0.1 of the way. A frame of 0.3 seconds would give
    // 1.5, and the clamp prevents overshooting.
    return std::clamp(speed * Clock::DeltaSeconds(), 0.0f, 1.0f);
}

/// How many times larger the view must be for `frame` to hold `box`, measured from the origin.
float ZoomToHold(const Rect& frame, const Rect& box) {
    float zoom = 1;
    const auto reach = [&zoom](float extreme, float edge) {
        // An edge at 4 and an extreme at 6 give a zoom of 1.5. An edge at 0 is left out, as it
        // can't be divided by.
        if (edge != 0) zoom = std::max(zoom, std::abs(extreme / edge));
    };
    for (int axis : {0, 1}) {
        if (box.min[axis] < frame.min[axis]) reach(box.min[axis], frame.min[axis]);
        if (box.max[axis] > frame.max[axis]) reach(box.max[axis], frame.max[axis]);
    }
    return zoom;
}

}  // namespace

void GameCameraController::FocusOnPoints(std::span<const Vec2> points) {
    if (!points.empty()) Frame(PolygonUtilities::BoundsOf(points));
}

void GameCameraController::FocusOnEntirePicture(std::span<const std::vector<Vec2>> pointSets,
                                                Callback<> callback) {
    // Without sets there is nothing to frame: the camera keeps its targets, and the callback is
    // neither kept nor run.
    if (pointSets.empty()) return;
    Rect box = PolygonUtilities::BoundsOf(pointSets.front());
    for (const auto& points : pointSets) box.Include(PolygonUtilities::BoundsOf(points));
    Frame(box);
    finalZoomCallback = std::move(callback);
    isFinalZoom = true;
}

void GameCameraController::Reset(Vec2 min, Vec2 max) {
    Frame({min, max});
}

void GameCameraController::ZoomCameraToFitPoints(std::span<const Vec2> points) {
    const Rect pixels = GameplayUIController::Instance->gameplayFrame->ScreenBox();
    const Rect frame{mainCamera->ScreenToWorld(pixels.min), mainCamera->ScreenToWorld(pixels.max)};
    const float zoom = ZoomToHold(frame, PolygonUtilities::BoundsOf(points));
    if (zoom <= 1) return;
    targetSize = mainCamera->orthographicSize * zoom;
    shouldZoom = true;
}

void GameCameraController::ZoomToFitPointsWorldScale(Vec2 frameMin, Vec2 frameMax, Vec2 topLeft,
                                                     Vec2 bottomRight) {
    const Vec2 frameOffset = (frameMin + frameMax) * 0.5f - Vec2(cameraTransform->Position());
    const Vec2 boxSize = glm::abs(bottomRight - topLeft);
    const Vec2 ratio = glm::abs(frameMax - frameMin) / boxSize;
    GoTo((topLeft + bottomRight) * 0.5f - frameOffset,
         boxSize.y * 0.5f * std::min(ratio.x, ratio.y));
}

Rect GameCameraController::SettledView() const {
    const Vec2 center = shouldMove ? targetPosition : cameraTransform->Position();
    const float size = shouldZoom ? targetSize : mainCamera->orthographicSize;
    const Vec2 half{size * mainCamera->Aspect(), size};
    return {center - half, center + half};
}

void GameCameraController::Frame(const Rect& box) {
    // At aspect 0.5, a box 8 wide and 4 high needs a view 16 high to fit its width. Half of that
    // is 8, and the margin of 1.15 makes it 9.2.
    const float tightSize = std::max(box.Height(), box.Width() / mainCamera->Aspect()) / 2;
    GoTo(box.Center(), zoomOutMargin * tightSize);
}

void GameCameraController::GoTo(Vec2 position, float size) {
    targetPosition = {position, cameraTransform->Position().z};
    // Asked for 6 while the size is 10, this stays at 10. The zoom flag is raised even then, so
    // that Zoom still runs and can finish a final zoom that is waiting.
    targetSize = std::max(mainCamera->orthographicSize, size);
    shouldMove = true;
    shouldZoom = true;
}

void GameCameraController::OnUpdate() {
    if (shouldMove) Move();
    if (shouldZoom) Zoom();
}

void GameCameraController::Move() {
    const Vec3 next =
        glm::mix(cameraTransform->Position(), targetPosition, ShareOfThisFrame(movementSpeed));
    shouldMove = glm::distance(next, targetPosition) >= ARRIVAL_UNITS;
    cameraTransform->SetPosition(shouldMove ? next : targetPosition);
}

void GameCameraController::Zoom() {
    const float next =
        glm::mix(mainCamera->orthographicSize, targetSize, ShareOfThisFrame(zoomSpeed));
    shouldZoom = std::abs(next - targetSize) >= ARRIVAL_UNITS;
    mainCamera->orthographicSize = shouldZoom ? next : targetSize;
    if (!shouldZoom && isFinalZoom) FinishFinalZoom();
}

void GameCameraController::FinishFinalZoom() {
    isFinalZoom = false;
    GameplayController::Instance->paintController->RecalculateTransformer();
    // Emptied before the call, so that a callback which starts another final zoom doesn't have its
    // new callback wiped.
    std::exchange(finalZoomCallback, nullptr)();
}

}  // namespace huevella
