#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace huevella {

class PhysicsBody;

/// Moves its object in the XY plane at a set velocity, without gravity, friction or turning.
/// Between physics steps the object is placed smoothly; when something else moves the object, the
/// body follows. A `CircleCollider` on the same object keeps it from passing through edges.
class Body : public Component {
public:
    Body();
    ~Body() override;

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 unitsPerSecond) { velocity = unitsPerSecond; }

    /// Where the simulation has it, which is up to one step ahead of where its object is shown.
    Vec2 Position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    bool WasMovedFromOutside() const;
    void BeforeStep();
    void AfterStep();
    void Show(float stepFraction);

    std::unique_ptr<PhysicsBody> simulated;
    Vec2 velocity{};
    Vec2 previous{};
    Vec2 current{};
    Vec2 shown{};
};

/// The shape of the `Body` on the same object, while it is enabled.
class CircleCollider : public Component {
public:
    /// In world units, whatever the object's scale.
    float radius = 0.5f;
};

/// A line through points that bodies can cross from neither side, while it is enabled.
class EdgeCollider : public Component {
public:
    EdgeCollider();
    ~EdgeCollider() override;

    /// In the object's own space.
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> newPoints);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class Body;

    void BeforeStep();
    /// True when the straight way from one point to the other ends on the line's other side.
    bool Separates(Vec2 from, Vec2 to) const;

    std::vector<Vec2> points;
    std::vector<Vec2> worldPoints;
    std::unique_ptr<PhysicsBody> simulated;
    Mat4 builtAt{1};
};

/// For the frame loop.
class Physics {
public:
    /// Runs the steps that fit into the frame's game time, each after a call of `beforeStep`.
    static void Advance(void (*beforeStep)());
};

}  // namespace huevella
