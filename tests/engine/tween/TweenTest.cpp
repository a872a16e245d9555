/*
 * Checks tweens of position, scale and rotation, alone and joined in sequences, by running time
 * forward and reading the object's transform. The fixture's object starts at the origin with a
 * scale of 1, and `count` tells how often a completion or a step was called.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class Tweens : public EngineTest {
protected:
    float X() const { return object.Position().x; }
    float Scale() const { return object.LocalScale().x; }
    Callback<> Count() {
        return {log, [this] { ++count; }};
    }

    SceneObject& object = SceneObject::Create();
    int count = 0;
};

TEST_F(Tweens, StartFromWhereTheTargetIsAfterTheDelayAndCompleteOnce) {
    MoveTo(object, {10, 0, 0}, 1).WithDelay(0.5f).OnComplete(Count());
    object.SetActive(false);
    RunSeconds(0.25);
    object.SetPosition({2, 0, 0});
    RunSeconds(0.75);
    // The tween began at 0.5 s from x = 2 and is half over. The default ease has covered three
    // quarters by then: 2 + 8 * 0.75 = 8. Being inactive doesn't stop it.
    EXPECT_NEAR(X(), 8, 1e-4);

    RunSeconds(0.5);
    EXPECT_EQ(X(), 10);
    RunSeconds(1);
    EXPECT_EQ(count, 1);
}

TEST_F(Tweens, StoppedOnesStayWhereTheyAreAndDoNotComplete) {
    MoveTo(object, {10, 0, 0}, 1).WithEase(Ease::Linear).OnComplete(Count());
    ScaleTo(object, 3, 1).WithEase(Ease::Linear).OnComplete(Count());
    RunSeconds(0.5);
    StopTweens(object);
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 1e-4);
    EXPECT_NEAR(Scale(), 2, 1e-4);
    EXPECT_EQ(count, 0);
}

TEST_F(Tweens, SequenceRunsItsPartsInTurnAndTogether) {
    Sequence(object)
        .Then(ScaleTo(object, 2, 1))
        .ThenCall(Count())
        .ThenWait(1)
        .Then(MoveTo(object, {4, 0, 0}, 1).WithEase(Ease::Linear))
        .With(ScaleTo(object, 0, 2).WithEase(Ease::Linear))
        .OnComplete(Count());
    // The growth ends at 1 s and the wait at 2 s; then the move runs to 3 s and the shrinking
    // beside it to 4 s. The sequence completes with the longer of the two.
    RunSeconds(1.5);
    EXPECT_EQ(std::tuple(Scale(), X(), count), std::tuple(2, 0, 1));
    RunSeconds(1.5);
    EXPECT_EQ(std::tuple(X(), count), std::tuple(4, 1));
    // Halfway from 2 to 0: a part starts from the scale it finds when its turn comes, not from the
    // 1 at building time.
    EXPECT_NEAR(Scale(), 1, 1e-4);
    RunSeconds(1);
    EXPECT_EQ(count, 2);
}

TEST_F(Tweens, LoopRepeatsWithoutDriftAndCanBePaused) {
    const Tween pulse = Sequence(object)
                            .Then(ScaleTo(object, 2, 0.8f))
                            .Then(ScaleTo(object, 1, 0.4f))
                            .ThenWait(0.5f)
                            .Looping();
    // One round takes 0.8 + 0.4 + 0.5 = 1.7 s, so this lands on the eleventh peak. Time lost at
    // each repeat would add up and show here.
    RunSeconds(1.7 * 10 + 0.8);
    EXPECT_NEAR(Scale(), 2, 1e-3);
    pulse.SetPaused(true);
    RunSeconds(0.4);
    EXPECT_NEAR(Scale(), 2, 1e-3);
}

TEST_F(Tweens, RotationTakesTheShorterWay) {
    object.SetAngles({0, 0, 20});
    RotateTo(object, {0, 0, 300}, 1).WithEase(Ease::Linear);
    RunSeconds(0.5);
    // From 20 down through 0 to 300 is 80 degrees, so half of it ends at -20, read as 340. The
    // long way would give 160.
    EXPECT_NEAR(object.Angles().z, 340, 1e-2);
}

}  // namespace
}  // namespace huevella
