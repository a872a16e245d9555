/*
 * Checks that a camera shot frames a box by its longer side, whichever way the box lies, and moves
 * the camera to the given place without changing its depth.
 */
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/completion/CameraShot.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class CaptureFraming : public EngineTest {};

TEST_F(CaptureFraming, TheLongerSideFillsTheSquareWithFifteenPixelsToSpare) {
    constexpr float TEMPLATE_SIZE = 5;
    // The template's size of 5 spans 384 pixels, so 15 pixels on both sides come to 30 * 5 / 384 =
    // 0.39 units, and half of 4.39 is about 2.195.
    constexpr float EXPECTED = (4 + 30 * TEMPLATE_SIZE / 384) / 2;
    CameraShot& shot = SceneObject::Create().Add<CameraShot>();
    for (const Vec2 span : {Vec2(4, 2), Vec2(2, 4)}) {
        Camera& camera = SceneObject::Create().Add<Camera>();
        camera.orthographicSize = TEMPLATE_SIZE;
        camera.Object().SetPosition({0, 2, -10});
        shot.captureCamera = camera;

        shot.SetCameraForBounds({1, -1}, Vec2(1, -1) + span, {3, 7});
        EXPECT_FLOAT_EQ(camera.orthographicSize, EXPECTED) << span.x << " by " << span.y;
        EXPECT_EQ(camera.Object().Position(), Vec3(3, 7, -10));
    }
}

}  // namespace
}  // namespace huevella
