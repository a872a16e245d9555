/*
 * Checks where the game camera comes to rest after being told to frame a box or to fit one box
 * into another. The fixture gives the controller a camera of size 6 and lets each movement run for
 * three seconds before measuring.
 */
#include "engine/render/Camera.h"
#include "gameplay/play/GameCameraController.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class GameCamera : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = SceneObject::Create().Add<Camera>();
        camera->orthographicSize = 6;
        controller = camera->Object().Add<GameCameraController>();
        controller->mainCamera = camera;
        controller->cameraTransform = camera->Object();
    }

    void ExpectToSettleAt(Vec2 position, float size) {
        RunSeconds(3);
        EXPECT_EQ(Vec2(camera->Object().Position()), position);
        EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    }

    Handle<Camera> camera;
    Handle<GameCameraController> controller;
};

TEST_F(GameCamera, BacksOffToFrameABoxAndNeverComesCloserAgain) {
    // Half the height that shows the box's width of 10 with 15 percent to spare.
    const float size = 1.15f * 10 / camera->Aspect() / 2;
    controller->Reset({0, 0}, {10, 4});
    ExpectToSettleAt({5, 2}, size);

    // This box is only 2 wide, so the camera moves to its middle but keeps the larger size.
    controller->Reset({-2, -2}, {0, 0});
    ExpectToSettleAt({-1, -1}, size);
}

TEST_F(GameCamera, BringsTheMiddleOfABoxIntoTheMiddleOfAFrame) {
    controller->ZoomToFitPointsWorldScale({-10, -8}, {10, 12}, {0, 4}, {4, 0});
    ExpectToSettleAt({2, 0}, 10);
}

}  // namespace
}  // namespace huevella
