/*
 * Tests the stack of open boxes kept by BoxController: its order, the Back key, saved boxes and
 * what a scene load leaves. Show puts a box on the stack, and closing takes it off and moves the
 * rest down. PlainBox is the smallest box that works; OpenBox makes independent copies, while
 * Setup hands out one shared instance. Handles show whether a box still exists, since they turn
 * false when it is destroyed.
 */
#include "engine/ui/Canvas.h"
#include "shell/popups/BaseBox.h"
#include "shell/popups/BoxController.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class PlainBox : public BaseBox {
public:
    static PlainBox& Setup() { return SetupFromTemplate(instance, "Popup/PlainBox"); }

    static void Build(SceneObject& root) {
        // Switched off before the box is added, so its fields are filled in while it is still
        // inactive.
        root.SetActive(false);
        auto& box = root.Add<PlainBox>();
        box.isPopup = true;
        box.mainPanel = Canvas::AddTo(root).Area().CreateChild("Panel").Object();
    }

    int Order() const { return Object().Get<Canvas>().sortingOrder; }

private:
    static inline Handle<PlainBox> instance;
};

// Spawns the box directly and not through Setup, which would return the same one twice and leave
// nothing to stack.
Handle<PlainBox> OpenBox() {
    auto& box = Spawn(PlainBox::Build).Get<PlainBox>();
    box.Show();
    return box;
}

// Shows a box while its scene is still being loaded, the moment at which the old scene's entries
// are dropped.
class BoxOpener : public Component {
    void OnEnable() override { PlainBox::Setup().Show(); }
};

class EscapeCounter : public BaseScene {
public:
    int count = 0;
    void OnEscapeWhenStackBoxEmpty() override { ++count; }
};

class PopupStack : public EngineTest {
protected:
    PopupStack() { Templates::Register("Popup/PlainBox", PlainBox::Build); }
};

TEST_F(PopupStack, BackKeyClosesFromTheTopAndThenReachesTheScene) {
    const auto& scene = SceneObject::Create().Add<EscapeCounter>();
    const auto lower = OpenBox();
    const auto upper = OpenBox();
    // Showing an open box again must not add a second entry: its order stays 21, and one Back
    // press is enough to close it.
    upper->Show();
    EXPECT_EQ(lower->Order(), 20);
    EXPECT_EQ(upper->Order(), 21);

    BoxController::Instance().isLockEscape = true;
    TapKey(Key::Back);
    EXPECT_TRUE(upper);
    BoxController::Instance().isLockEscape = false;
    TapKey(Key::Back);
    EXPECT_TRUE(lower && !upper);
    TapKey(Key::Back);
    EXPECT_FALSE(lower);
    // The press that closed the last box is used up by it; only the next one reaches the scene.
    EXPECT_EQ(scene.count, 0);
    TapKey(Key::Back);
    EXPECT_EQ(scene.count, 1);
}

TEST_F(PopupStack, ABoxThatClosesOutOfTurnTakesItsOwnEntry) {
    const auto lower = OpenBox();
    const auto upper = OpenBox();
    int emptied = 0;
    BoxController::Instance().actionStackEmty = {Process(), [&] { ++emptied; }};

    lower->CloseAndDestroy();
    // The second call must change nothing; if it took another entry, upper would lose its place
    // and emptied would already be 1.
    lower->CloseAndDestroy();
    EXPECT_EQ(upper->Order(), 20);
    EXPECT_EQ(emptied, 0);
    TapKey(Key::Back);
    EXPECT_FALSE(upper);
    EXPECT_EQ(emptied, 1);
}

TEST_F(PopupStack, ASceneLoadKeepsOnlyTheBoxesOfTheNewScene) {
    Scenes::Register("Next", [] { SceneObject::Create().Add<BoxOpener>(); });
    OpenBox();
    Scenes::Load("Next");
    RunFrames();
    // Should be the box that the new scene opened. A freshly made one would not be running, which
    // the next line rules out.
    const Handle opened = PlainBox::Setup();
    ASSERT_TRUE(opened->IsRunning());

    TapKey(Key::Back);
    EXPECT_FALSE(opened);
    // One Back press empties the stack, so no entry of the old scene's box was left underneath.
    EXPECT_TRUE(BoxController::Instance().IsEmptyStackBox());
}

TEST_F(PopupStack, ABackKeyThatWasPressedForAnAdLeavesTheBoxOpen) {
    const auto box = OpenBox();
    Application::ReportCover(true);
    RunFrames(2);
    // Pressed while the app is covered but released after it is back, so a release without its
    // press must not close the box.
    Input::ReportKey(Key::Back, true);
    RunFrames();
    Application::ReportCover(false);
    RunFrames(2);
    Input::ReportKey(Key::Back, false);
    RunFrames(2);
    EXPECT_TRUE(box);
}

TEST_F(PopupStack, SetupGivesTheLiveBoxAndNeverAClosedOne) {
    PlainBox& first = PlainBox::Setup();
    int closings = 0;
    first.OnCloseBox = {Process(), [&] { ++closings; }};
    first.Show();
    EXPECT_EQ(first.GetIDPopup(), "PlainBox");
    // The panel grows from nothing, so it has no size yet in the frame of Show.
    EXPECT_EQ(first.mainPanel->LocalScale().x, 0);
    RunSeconds(0.55);
    EXPECT_EQ(first.mainPanel->LocalScale().x, 1);

    first.Close();
    // Close only hides the box and Setup returns it again, whereas after CloseAndDestroy Setup
    // must make a new one at once.
    EXPECT_EQ(&PlainBox::Setup(), &first);
    first.Show();
    EXPECT_TRUE(BoxController::Instance().IsShowingPopup());
    first.CloseAndDestroy();
    EXPECT_NE(&PlainBox::Setup(), &first);
    // One notice in all, for the Close and the later CloseAndDestroy together.
    EXPECT_EQ(closings, 1);
}

TEST_F(PopupStack, ASavedBoxIsReopenedByItsFirstAction) {
    std::string opened;
    const auto box = OpenBox();
    for (const char* name : {"first", "second"}) {
        // The second round must not replace the action given in the first, so "second" never
        // appears in the result.
        box->InitBoxSave(true, {Process(), [&opened, name] { opened += name; }});
        box->SaveBox();
    }
    box->Close();
    TapKey(Key::Back);
    // Drops what was saved, so the following Back press must not run the action again.
    box->RemoveSaveBox();
    TapKey(Key::Back);
    EXPECT_EQ(opened, "first");
}

TEST_F(PopupStack, GetBoxAsyncMakesABoxOnlyWhenThereIsNone) {
    std::string calls;
    Handle<BaseBox> box;
    // Stores the new box in the handle that the next round passes in. Round one thus gives "mr"
    // and round two, with a box at hand, only "r".
    const Callback<BaseBox&> made(Process(), [&](BaseBox& loaded) { box = loaded, calls += 'm'; });
    const Callback<BaseBox&> ready(Process(), [&] { calls += 'r'; });
    for (int round = 0; round < 2; ++round) {
        BoxController::Instance().GetBoxAsync(box, made, ready, "Popup/PlainBox");
        RunFrames(3);
    }
    EXPECT_EQ(calls, "mrr");
}

TEST_F(PopupStack, ASecondControllerDestroysItself) {
    // Fetched first, so that the shared instance exists before the second controller is added.
    const BoxController& first = BoxController::Instance();
    const Handle second = SceneObject::Create().Add<BoxController>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(&BoxController::Instance(), &first);
}

TEST_F(PopupStack, ADelayedCloseWaitsForTheEndOfTheFrame) {
    const auto box = OpenBox();
    box->DelayClose();
    // Runs the two halves of a frame by hand, to look at the stack between them: still filled
    // after Update, empty after EndFrame.
    engine->Update(FRAME_SECONDS);
    EXPECT_FALSE(BoxController::Instance().IsEmptyStackBox());
    engine->EndFrame();
    EXPECT_FALSE(box);
    EXPECT_TRUE(BoxController::Instance().IsEmptyStackBox());
}

}  // namespace
}  // namespace huevella
