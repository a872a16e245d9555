#include "app/scenes/TutorialOverlays.h"

#include "app/theme/Widgets.h"
#include "gameplay/hud/DialoguePanel.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/hud/TutorialHand.h"

namespace huevella {
namespace {

using Motion = TutorialHand::Motion;

constexpr Vec2 HAND_SIZE{166, 205};
constexpr Vec2 FINGERTIP{80.0f / 208, 1 - 12.0f / 256};
constexpr float FROM_BELOW_DEGREES = 20;
/// For the bottom bar, under which the banner leaves a hand no room.
constexpr float FROM_ABOVE_DEGREES = 165;

/// A hand whose fingertip comes down in the middle of `parent`.
UiRect& Hand(UiRect& parent, Motion motion, float degrees) {
    UiRect& spot = parent.CreateChild("TutorialHand").Center({0, 0});
    TutorialHand& actor = spot.Add<TutorialHand>(motion);
    actor.touchMark = Artwork(spot, "Touch", "tutorial/touch");
    UiRect& hand = Artwork(spot, "Hand", "tutorial/hand").Area().Center(HAND_SIZE);
    actor.hand = hand.SetPivot(FINGERTIP);
    hand.Object().SetLocalAngles({0, 0, degrees});
    return spot;
}

/// A rectangle that lies over another one, which may be shrunk, and hangs from the same edge.
UiRect& LieOver(UiRect& parent, std::string name, const UiRect& other, Vec2 edge) {
    const Vec2 center = parent.Object().ToLocal({other.WorldBox().Center(), 0});
    const Rect box = parent.LocalBox();
    UiRect& rect = parent.CreateChild(std::move(name));
    rect.CenterAt(edge, center - (box.min + box.Size() * edge), other.Size());
    rect.Object().SetLocalScale(other.Object().WorldScale() / parent.Object().WorldScale());
    return rect;
}

/// A hidden overlay of the whole screen, with the lesson's card.
UiRect& Lesson(GameplayUIController& hud, std::string name, std::string_view drawing,
               std::string caption) {
    UiRect& overlay = hud.canvas->Area().CreateChild(std::move(name));
    overlay.Object().SetActive(false);
    UiRect& place =
        LieOver(overlay, "Lesson", UiRect::Of(*hud.dialoguePanel->Object().Parent()), Anchor::TOP);
    UiRect& card = Card(place, "Card");
    Artwork(card, "Drawing", drawing).Area().Pin(Anchor::LEFT, {56, 4}, {288, 192});
    Label(card, "Caption", std::move(caption), TextLook::Title, Theme::PRIMARY)
        .Area()
        .Fill({.left = 370, .right = 40, .top = 16, .bottom = 24});
    return overlay;
}

}  // namespace

TutorialController& BuildTutorialOverlays(GameplayUIController& hud) {
    UiRect& hold = Lesson(hud, "LineDrawTutorial", "tutorial/hold", "Hold to draw");
    Hand(hold, Motion::Hold, FROM_BELOW_DEGREES).SetAnchors({0.74f, 0.37f}, {0.74f, 0.37f});

    UiRect& pick = Lesson(hud, "ColorSelectTutorial", "tutorial/pick", "Pick a colour");

    UiRect& paint = Lesson(hud, "ColorFillTutorial", "tutorial/paint", "Rub to paint");
    Hand(paint, Motion::Scrub, FROM_BELOW_DEGREES);

    UiRect& confirm =
        Lesson(hud, "ColorCompleteTutorial", "tutorial/confirm", "Tap to finish");
    UiRect& overButton =
        LieOver(confirm, "OverConfirm", hud.confirmColorFillBtn->Area(), Anchor::BOTTOM);
    Hand(overButton, Motion::Tap, FROM_ABOVE_DEGREES).SetAnchoredPosition({150, 20});

    TutorialController& tutorial = hud.Object().Add<TutorialController>();
    tutorial.lineDrawTutorial = hold.Object();
    tutorial.colorSelectTutorial = pick.Object();
    tutorial.colorFillTutorial = paint.Object();
    tutorial.colorCompleteTutorial = confirm.Object();
    tutorial.tutorialHand = Hand(pick, Motion::Tap, FROM_ABOVE_DEGREES).Object();
    return tutorial;
}

}  // namespace huevella
