#include "app/scenes/TutorialOverlays.h"

#include "app/theme/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/hud/DialoguePanel.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/hud/TutorialHand.h"

namespace huevella {
namespace {

using Motion = TutorialHand::Motion;

constexpr Vec2 HAND_SIZE{166, 205};
constexpr Vec2 FINGERTIP{80.0f / 208, 1 - 12.0f / 256};
constexpr float FROM_RIGHT_DEGREES = 20;
/// Clear of the painting pen, which leans to the right.
constexpr float FROM_LEFT_DEGREES = -25;
/// For the bottom bar, under which the banner leaves a hand no room.
constexpr float FROM_ABOVE_DEGREES = 165;

// As shares of the screen, and of the confirm button.
constexpr Vec2 HOLD_PLACE{0.74f, 0.39f};
constexpr Vec2 BESIDE_THE_TICK{0.72f, 0.55f};

/// A hand whose fingertip comes down in the middle of `parent`.
TutorialHand& Hand(UiRect& parent, Motion motion, float degrees) {
    UiRect& spot = parent.CreateChild("TutorialHand").Center({0, 0});
    TutorialHand& actor = spot.Add<TutorialHand>(motion);
    actor.touchMark = Artwork(spot, "Touch", "tutorial/touch");
    UiRect& hand = Artwork(spot, "Hand", "tutorial/hand").Area().Center(HAND_SIZE);
    actor.hand = hand.SetPivot(FINGERTIP);
    hand.Object().SetLocalAngles({0, 0, degrees});
    return actor;
}

/// A new child of `overlay` in the dialogue's place, and shrunk as that is.
UiRect& InPlaceOfDialogue(const GameplayUIController& hud, UiRect& overlay) {
    const UiRect& place = UiRect::Of(*hud.dialoguePanel->Object().Parent());
    UiRect& rect = overlay.CreateChild("Lesson").Center(place.Size());
    rect.Object().SetPosition({place.WorldBox().Center(), 0});
    rect.Object().SetLocalScale(place.Object().WorldScale() / overlay.Object().WorldScale());
    return rect;
}

/// A hidden overlay of the whole screen, with the lesson's card.
UiRect& Lesson(GameplayUIController& hud, std::string name, std::string_view drawing,
               std::string caption) {
    UiRect& overlay = hud.canvas->Area().CreateChild(std::move(name));
    overlay.Object().SetActive(false);
    UiRect& card = Card(InPlaceOfDialogue(hud, overlay), "Card");
    Artwork(card, "Drawing", drawing).Area().Pin(Anchor::LEFT, {56, 4}, {288, 192});
    Label(card, "Caption", std::move(caption), TextLook::Title, Theme::PRIMARY)
        .Area()
        .Fill({.left = 370, .right = 40, .top = 16, .bottom = 24});
    return overlay;
}

}  // namespace

TutorialController& BuildTutorialOverlays(GameplayUIController& hud, const PenController& pen) {
    UiRect& hold = Lesson(hud, "LineDrawTutorial", "tutorial/hold", "Hold to draw");
    Hand(hold, Motion::Hold, FROM_RIGHT_DEGREES).aim = [] { return Screen::Size() * HOLD_PLACE; };

    UiRect& pick = Lesson(hud, "ColorSelectTutorial", "tutorial/pick", "Pick a colour");

    UiRect& paint = Lesson(hud, "ColorFillTutorial", "tutorial/paint", "Rub to paint");
    Hand(paint, Motion::Scrub, FROM_LEFT_DEGREES).aim = [&hud, &pen] {
        return hud.mainCamera->WorldToScreen(pen.PenPosition());
    };

    UiRect& confirm = Lesson(hud, "ColorCompleteTutorial", "tutorial/confirm", "Tap to finish");
    Hand(confirm, Motion::Tap, FROM_ABOVE_DEGREES).aim = [&hud] {
        const Rect button = hud.confirmColorFillBtn->Area().ScreenBox();
        return button.min + button.Size() * BESIDE_THE_TICK;
    };

    TutorialController& tutorial = hud.Object().Add<TutorialController>();
    tutorial.lineDrawTutorial = hold.Object();
    tutorial.colorSelectTutorial = pick.Object();
    tutorial.colorFillTutorial = paint.Object();
    tutorial.colorCompleteTutorial = confirm.Object();
    tutorial.tutorialHand = Hand(pick, Motion::Tap, FROM_ABOVE_DEGREES).Object();
    return tutorial;
}

}  // namespace huevella
