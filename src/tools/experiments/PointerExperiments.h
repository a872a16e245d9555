#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "tools/support/Colliders.h"

namespace huevella::tools {

/// Drags a pen's tip after the pointer at a fixed speed, keeping the gap it had at the press.
class TestPen final : public Component {
public:
    Handle<Camera> mainCamera;
    Handle<Body> penTipRigidbody;
    float penMoveSpeed = 20;

protected:
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    Vec2 penOffset{};
    Vec2 targetPosition{};
    bool isDragging = false;
};

/// Keeps its object under the pointer, in the camera's own plane.
class TestPenMove final : public Component {
public:
    Handle<Camera> mainCam;

protected:
    void OnUpdate() override;
};

/// At each press, marks the grid points inside a collider. It keeps its own object without
/// children, but the markers are not among those, and stay.
class TestDistributePoint final : public Component {
public:
    Handle<PolygonCollider> polygonCollider2D;
    float pointSpacing = 0.1f;
    Template pointPrefab;

protected:
    void OnUpdate() override;
};

}  // namespace huevella::tools
