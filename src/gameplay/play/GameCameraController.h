#pragma once

#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

class Camera;

/// Eases the camera to what the play wants to show. It zooms out, and never in.
class GameCameraController final : public Component {
public:
    Handle<SceneObject> cameraTransform;
    Handle<Camera> mainCamera;
    /// The shares of the remaining way that it covers in a second.
    float movementSpeed = 5;
    float zoomSpeed = 5;
    /// How much larger than the framed points the view is.
    float zoomOutMargin = 1.15f;

    /// Moves and zooms so that the points are in the middle of the view.
    void FocusOnPoints(std::span<const Vec2> points);
    /// The same for all the sets; `callback` runs when the zoom has settled.
    void FocusOnEntirePicture(std::span<const std::vector<Vec2>> pointSets, Callback<> callback);
    /// Forgets the callback of a running `FocusOnEntirePicture`.
    void DropFinalZoomCallback() { finalZoomCallback = nullptr; }
    /// Frames the box between two corners.
    void Reset(Vec2 min, Vec2 max);

    /// Zooms out, without moving, until the points lie within the HUD's gameplay frame.
    void ZoomCameraToFitPoints(std::span<const Vec2> points);
    /// Moves and zooms to bring a box into a frame; both are given by corners in the world.
    void ZoomToFitPointsWorldScale(Vec2 frameMin, Vec2 frameMax, Vec2 topLeft, Vec2 bottomRight);

    bool IsSettled() const { return !shouldMove && !shouldZoom; }
    /// The part of the world that the camera will show when it has come to rest.
    Rect SettledView() const;

protected:
    void OnUpdate() override;

private:
    void Frame(const Rect& box);
    void GoTo(Vec2 position, float size);
    void Move();
    void Zoom();
    void FinishFinalZoom();

    Vec3 targetPosition{};
    float targetSize = 0;
    bool shouldMove = false;
    bool shouldZoom = false;
    bool isFinalZoom = false;
    Callback<> finalZoomCallback;
};

}  // namespace huevella
