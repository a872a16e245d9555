/*
 * Checks when objects and components are created, enabled, started, paused, copied and destroyed,
 * and in what order. Most tests build objects with a Witness, run frames and compare the shared
 * `calls` list with the expected sequence. Creation and destruction take effect while frames run,
 * so a test has to run some before it looks. Tests that care about a later stage empty the list
 * first, to drop the calls made by their own setup.
 */
#include <utility>

#include <gmock/gmock.h>

#include "engine/scene/Copyable.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Leaves the list empty, so the next check sees only what was noted after this one.
    return std::exchange(calls, {});
}

/// Notes each callback as "<object> <callback>".
class Witness : public Copyable<Witness> {
public:
    // Named in the create and destroy notes, which shows whether the link was set and still
    // reachable at that moment.
    Handle<SceneObject> partner;

protected:
    void OnCreate() override { Note(partner ? "create with " + partner->name : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note(partner ? "destroy with " + partner->name : "destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    // Moves `partner` to the copy if its target was copied along; a target outside the copied tree
    // stays as it is.
    void Relink(const CopyMap& copies) override { copies.Relink(partner); }

private:
    void Note(const std::string& what) { calls.push_back(Object().name + " " + what); }
};

using Lifetime = EngineTest;

TEST_F(Lifetime, SceneIsWiredThenCreatedInOrderThenStarted) {
    Scenes::Register("Stage", [] {
        auto& first = SceneObject::Create("a").Add<Witness>();
        SceneObject::Create("asleep").Add<Witness>().Object().SetActive(false);
        // Set after a's Witness was added, yet "a create with b" is expected: creation has to wait
        // until the whole builder has run.
        first.partner = SceneObject::Create("b").Add<Witness>().Object();
    });
    Scenes::Load("Stage");
    EXPECT_THAT(calls, IsEmpty());

    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a create with b", "a enable", "b create", "b enable",
                                         "a start", "b start"));

    // Roots keep the order of creation, so index 1 is "asleep", which has heard nothing so far,
    // not even its creation.
    Scenes::Roots()[1]->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("asleep create", "asleep enable", "asleep start"));
}

TEST_F(Lifetime, OldSceneIsDisabledAndDestroyedBeforeTheNewOneAndKeptObjectsStay) {
    const Handle a = SceneObject::Create("a").Add<Witness>();
    SceneObject::Create("b").Add<Witness>().partner = a->Object();
    const Handle kept = SceneObject::Create("kept").Add<Witness>();
    kept->Object().KeepAcrossScenes();
    RunFrames();
    TakeCalls();

    Scenes::Register("Next", [] { SceneObject::Create("new").Add<Witness>(); });
    // Writes into the same list as the witnesses, so the place of "Next" after "new enable" is
    // checked too.
    Scenes::OnLoaded().Add(log, [](const std::string& name) { calls.push_back(name); });
    HeldSceneLoad held = Scenes::LoadHeld("Next");
    // The load is held, so the old scene must stay untouched however many frames pass.
    RunFrames(3);
    EXPECT_THAT(calls, IsEmpty());

    held.AllowActivation();
    RunFrames();
    // All disables come before the first destroy, and b can still reach a after a's own destroy
    // call. "new start" is missing because it isn't due in this frame, and "kept" hears nothing at
    // all.
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b disable", "a destroy", "b destroy with a",
                                         "new create", "new enable", "Next"));
    EXPECT_FALSE(a);
    EXPECT_TRUE(kept);
}

// Destroying its own object doesn't cut the routine off at once: it runs on to the next co_await
// and is not resumed from there. So the first increment happens, the second doesn't, and `steps`
// ends at 1.
Routine DestroyAndGoOn(SceneObject& object, int& steps) {
    co_await NextFrame();
    object.Destroy();
    ++steps;
    co_await NextFrame();
    ++steps;
}

TEST_F(Lifetime, ObjectMayBeDestroyedFromItsOwnEventRoutineOrTween) {
    struct Bell : Component {
        Event<> rung;
    };
    const Handle bell = SceneObject::Create().Add<Bell>();
    bell->rung.Add(*bell, [&] { bell->Object().Destroy(); });
    // Runs after the listener that destroys the bell. The handle must still work here, as the
    // object is only marked until the event is over.
    bell->rung.Add(*bell, [&] { EXPECT_TRUE(bell->Object().IsBeingDestroyed()); });
    bell->rung.Raise();

    int steps = 0;
    const Handle runner = SceneObject::Create().Add<Bell>();
    runner->StartRoutine(DestroyAndGoOn(runner->Object(), steps));

    const Handle mover = SceneObject::Create();
    CountTo(*mover, 0, 9, 1, [&](int) {
        // The first count destroys the tween's own target. The tween must then end without
        // completing, or FAIL is reached.
        mover->Destroy();
    }).OnComplete({Process(), [] { FAIL(); }});

    RunSeconds(2);
    EXPECT_FALSE(bell || runner || mover);
    EXPECT_EQ(steps, 1);
}

TEST_F(Lifetime, ChildDestroyedWithItsParentEndsOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    Witness& witness = parent.CreateChild("child").Add<Witness>();
    RunFrames();
    TakeCalls();
    parent.Destroy();
    // The child is already doomed through its parent. Destroying it again, and then its component,
    // must add no second pair of calls; the references stay usable because no frame has run since.
    witness.Object().Destroy();
    witness.Destroy();
    RunFrames();

    EXPECT_THAT(TakeCalls(), ElementsAre("child disable", "child destroy"));
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Lifetime, TemplateThatThrowsLeavesNothingAlive) {
    const Template broken = [](SceneObject& root) {
        root.Add<Witness>();
        // Throws after the witness was added. The half-built root must vanish, and the witness,
        // never created, must not hear a destroy either.
        Templates::Load("No/Such/Template");
    };
    EXPECT_THROW(Spawn(broken), std::invalid_argument);
    RunFrames(2);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Lifetime, CopyPointsAtItsOwnChildrenAndStillAtOutsiders) {
    SceneObject& outsider = SceneObject::Create("outsider");
    SceneObject& original = SceneObject::Create("original");
    SceneObject& child = original.CreateChild("child");
    child.SetLocalPosition({1, 2, 3});
    original.Add<Witness>().partner = child;
    child.Add<Witness>().partner = outsider;

    SceneObject& copy = original.Copy();
    SceneObject& copiedChild = *copy.Children().at(0);
    // The original's partner is its own child, so the copy's partner must be the copied child. The
    // child's partner lies outside the tree and is shared by both.
    EXPECT_EQ(copy.Get<Witness>().partner.Get(), &copiedChild);
    EXPECT_EQ(copiedChild.Get<Witness>().partner.Get(), &outsider);
    EXPECT_EQ(copiedChild.Position(), Vec3(1, 2, 3));
}

TEST_F(Lifetime, PauseReachesTheNewestFirstAndANewcomerGetsNoResumeWithoutIt) {
    SceneObject::Create("old").Add<Witness>();
    SceneObject::Create("young").Add<Witness>();
    RunFrames();
    TakeCalls();

    Application::ReportCover(true);
    RunFrames();
    // Made during the pause: it is created and enabled at once, but its start waits until the
    // resume has gone round, and it gets no resume itself.
    SceneObject::Create("late").Add<Witness>();
    RunFrames();
    Application::ReportCover(false);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("young pause", "old pause", "late create", "late enable",
                                         "young resume", "old resume", "late start"));
}

TEST_F(Lifetime, NewParentKeepsThePlaceInTheWorld) {
    SceneObject& parent = SceneObject::Create();
    parent.SetPosition({5, 0, 0});
    parent.SetLocalScale(2);
    parent.SetAngles({0, 0, -90});
    SceneObject& child = SceneObject::Create();
    child.SetPosition({5, 4, 0});

    child.SetParent(&parent);
    // The child is 4 above its parent. Undoing the turn of -90 degrees makes (0, 4, 0) into (-4,
    // 0, 0), and undoing the scale of 2 gives (-2, 0, 0).
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(-2, 0, 0)), 1e-5);
    EXPECT_EQ(child.WorldScale(), Vec3(1));
    // Angles read back within a full turn, so -90 comes out as 270.
    EXPECT_NEAR(parent.Angles().z, 270, 1e-3);

    parent.SetPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 4, 0)), 1e-5);
    // A parent can't go below its own child, since that would close a loop in the tree.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
}  // namespace huevella
