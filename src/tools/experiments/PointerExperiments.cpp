/*
 * Turns the pointer into movement and markers. A drag is split in two: the frame update works out
 * where the tip should go, and the physics step gives the body a velocity towards it. The offset,
 * the target and the drag flag carry that from one to the other. The other two components do all
 * their work in the frame update.
 */
#include "tools/experiments/PointerExperiments.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "tools/polygons/PolygonSampling.h"
#include "tools/support/Require.h"

namespace huevella::tools {
namespace {

constexpr float RESTING_DISTANCE = 0.05f;

}  // namespace

void TestPen::OnUpdate() {
    const Vec2 pointer = Require(mainCamera, "mainCamera").ScreenToWorld(Input::PointerPosition());
    if (Input::WasPointerPressed()) {
        penOffset = Require(penTipRigidbody, "penTipRigidbody").Position() - pointer;
        isDragging = true;
    }
    // Checked after the press, so a press and a release within one frame leave no drag behind.
    if (Input::WasPointerReleased()) isDragging = false;
    if (isDragging) targetPosition = pointer + penOffset;
}

void TestPen::OnPhysicsStep() {
    Body& tip = Require(penTipRigidbody, "penTipRigidbody");
    const Vec2 gap = targetPosition - tip.Position();
    if (!isDragging || glm::length(gap) < RESTING_DISTANCE) return tip.SetVelocity({0, 0});
    // The speed that closes the whole gap in one step. The lesser of the two keeps the tip from
    // overshooting: if a step lasted 0.02 seconds, a gap of 0.1 would need 5, and that is used
    // when the limit is 20.
    const float arrivingSpeed = glm::length(gap) / Clock::PHYSICS_STEP_SECONDS;
    tip.SetVelocity(Direction(gap) * std::min(penMoveSpeed, arrivingSpeed));
}

void TestPenMove::OnUpdate() {
    Object().SetPosition(Require(mainCam, "mainCam").ScreenToWorld(Input::PointerPosition()));
}

void TestDistributePoint::OnUpdate() {
    Object().DestroyChildren();
    if (!Input::WasPointerPressed()) return;
    if (!pointPrefab) throw std::invalid_argument("pointPrefab is missing");
    const std::vector<Vec2> polygon = Require(polygonCollider2D, "polygonCollider2D").Points();
    for (const Vec2 point :
         PolygonUtilities::DistributePointsInsidePolygon(polygon, pointSpacing)) {
        SceneObject& marker = Spawn(pointPrefab);
        marker.SetPosition({point, 0});
        marker.SetAngles({0, 0, 0});
    }
}

}  // namespace huevella::tools
