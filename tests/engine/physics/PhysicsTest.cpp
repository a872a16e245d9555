/*
 * Checks a small round body against a fence of edges, and how the body and its scene object keep
 * to the same position.
 */
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class Bodies : public EngineTest {
protected:
    Bodies() { tip.Add<CircleCollider>().radius = 0.05f; }

    SceneObject& tip = SceneObject::Create();
    Body& body = tip.Add<Body>();
};

TEST_F(Bodies, FastOneStaysInsideItsEdgesUntilTheyAreSwitchedOff) {
    EdgeCollider& fence = SceneObject::Create().Add<EdgeCollider>();
    // The doubled point makes an edge of no length. The slanted side runs along x + 2y = 1, which
    // the loop below uses as its third bound.
    fence.SetPoints({{-1, -1}, {3, -1}, {3, -1}, {-1, 1}, {-1, -1}});
    for (int push = 0; push < 3000; ++push) {
        body.SetVelocity({Random::Float(-90, 90), Random::Float(-90, 90)});
        RunFrames(2);
        const Vec2 at = body.Position();
        ASSERT_TRUE(at.x > -1 && at.y > -1 && at.x + 2 * at.y < 1) << at.x << ", " << at.y;
    }

    fence.SetEnabled(false);
    body.SetVelocity({0, 10});
    RunSeconds(1);
    EXPECT_GT(body.Position().y, 8);
}

TEST_F(Bodies, ObjectMovesEvenlyBetweenStepsAndTheBodyFollowsWhenItIsPlaced) {
    body.SetVelocity({6, 0});
    RunFrames(3);
    // At 6 units a second, a frame of a sixtieth moves it 0.1.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = tip.Position().x;
        RunFrames();
        EXPECT_NEAR(tip.Position().x - before, 0.1f, 1e-3f);
    }

    body.SetVelocity({0, 0});
    tip.SetPosition({-7, 2, 0});
    EXPECT_EQ(body.Position(), Vec2(-7, 2));
    // Three more frames show that no step pulls the object back.
    RunFrames(3);
    EXPECT_EQ(tip.Position(), Vec3(-7, 2, 0));
}

}  // namespace
}  // namespace huevella
