/*
 * Checks which object a press, drag or release reaches and when that becomes a click or a
 * selection. Buttons add their names to `clicks`, so one string tells which were clicked, how
 * often and in what order. Pointer positions are screen pixels, while rectangles are set up in
 * canvas units of half that size. Most buttons fill the canvas, which leaves the choice between
 * them to stacking, clipping and pausing.
 */
#include "UiTest.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiClip.h"

namespace huevella {
namespace {

using UiPointer = UiTest;

TEST_F(UiPointer, AClickIsAPressAndAReleaseOnTheSameButton) {
    Button& button = AddButton(Child("a").Center({200, 200}));
    const Vec2 outside{10, 10};

    Press(MIDDLE);
    EXPECT_TRUE(button.IsPressed());
    DragTo(outside);
    EXPECT_FALSE(button.IsPressed());
    Release();

    // A press that begins elsewhere doesn't count for the button it is dragged onto.
    Press(outside);
    DragTo(MIDDLE);
    Release();
    EXPECT_EQ(clicks, "");

    Press(MIDDLE);
    // Leaving the button only suspends the press: coming back before the release still clicks.
    DragTo(outside);
    DragTo(MIDDLE);
    Release();
    EXPECT_EQ(clicks, "a");
}

TEST_F(UiPointer, APressThatIsInterruptedDoesNotClick) {
    const std::function<void(Button&)> interruptions[] = {
        [](Button&) { Input::ReportCancel(); },
        [](Button& button) { button.SetInteractable(false); },
        [](Button& button) { button.Object().SetActive(false); },
        [](Button& button) { button.Object().Destroy(); },
        [](Button&) { Canvas::Create("Popup").Area().Add<UiImage>(BLACK).AsHitTarget(); },
    };
    for (const auto& interrupt : interruptions) {
        // Buttons of earlier passes remain below; the newest is on top and takes the press.
        Button& button = AddButton(Child("a"));
        Press(MIDDLE);
        interrupt(button);
        RunFrames();
        Release();
        EXPECT_EQ(clicks, "");
    }
}

TEST_F(UiPointer, APressSelectsItsButtonAndAnyOtherPressClearsTheSelection) {
    Button& button = AddButton(Child("a").AlongTop(200));
    AddButton(Child("off").AlongBottom(200)).SetInteractable(false);
    Child("Decoration").Add<UiImage>(WHITE);

    // The middle shows only an image that is no hit target, so it isn't UI. The bottom holds a
    // disabled button, which is UI but still clears the selection.
    for (const auto& [elsewhere, isUi] : {std::pair{MIDDLE, false}, {Vec2(270, 10), true}}) {
        Tap({270, 950});
        EXPECT_EQ(Ui::Selected(), &button.Object());
        Press(elsewhere);
        EXPECT_EQ(Ui::Selected(), nullptr);
        EXPECT_EQ(Ui::IsPointerOverUi(), isUi);
        Release();
    }
    EXPECT_EQ(clicks, "aa");
}

TEST_F(UiPointer, TheTopmostTargetTakesTheTap) {
    AddButton(Child("a"));
    AddButton(Child("b"));
    Tap(MIDDLE);
    AddButton(Canvas::Create("c").Area());
    Tap(MIDDLE);
    // Canvases of equal order stack by creation, so c was above b until now. The higher order
    // brings b back on top.
    canvas->sortingOrder = 1;
    Tap(MIDDLE);

    Canvas& higherLayer = Canvas::Create("d", -5);
    // The layer outranks the order, so d wins in spite of its -5.
    higherLayer.sortingLayer = SortingLayer::Popup;
    AddButton(higherLayer.Area());
    Tap(MIDDLE);
    EXPECT_EQ(clicks, "bcbd");
}

TEST_F(UiPointer, ClippedShrunkAndPassiveThingsLetThePointerThrough) {
    UiRect& window = Child().AlongTop(200);
    window.Add<UiClip>();
    AddButton(window.CreateChild("long").AlongTop(1920));
    AddButton(Child("shrunk")).Object().SetLocalScale(0);
    UiRect& panel = Child();
    panel.Add<CanvasGroup>().takesPointer = false;
    AddButton(panel.CreateChild("passive"));

    // "long" reaches down to here but is clipped to the top 100 pixels, "shrunk" has no area and
    // "passive" sits in a group that takes no pointer.
    EXPECT_FALSE(Ui::HitTest(MIDDLE));
    EXPECT_EQ(Ui::HitTest({270, 950}).object->name, "long");
}

TEST_F(UiPointer, WhilePausedOnlyASystemCanvasTakesTaps) {
    AddButton(Child("game"));
    Application::ReportCover(true);
    RunFrames();
    Canvas& ad = Canvas::Create("Ad", 1000);
    ad.takesPointerWhilePaused = true;
    AddButton(ad.Area().CreateChild("close").AlongTop(200));

    // The ad has nothing to hit here, so the tap would reach "game" if the pause didn't hold it
    // back.
    Tap(MIDDLE);
    Tap({270, 950});
    EXPECT_EQ(clicks, "close");
}

}  // namespace
}  // namespace huevella
