/*
 * Builds the HUD of the gameplay scene and works out how large the picture may be between its
 * bars. `BuildGameplayHud` makes the canvas and the HUD component first, then each helper adds its
 * part and stores what the HUD needs in its fields. Both bars and `PictureSideInPixels` use
 * `BarScale` and the same height constants, so bars and picture fit together only as long as these
 * are changed in common. Buttons call the HUD, and the ad gates call the action that follows the
 * ad.
 */
#include "app/scenes/GameplayHud.h"

#include <algorithm>
#include <tuple>

#include "app/scenes/AdGates.h"
#include "app/theme/Effects.h"
#include "app/theme/People.h"
#include "app/theme/Widgets.h"
#include "data/state/GameData.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/text/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/hud/DialoguePanel.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/PraiseWord.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/UndoController.h"
#include "shell/effects/ButtonScaleEffect.h"

namespace huevella {
namespace {

using Hud = GameplayUIController;

constexpr float EDGE = 28;
constexpr float BUTTON_ROW_HEIGHT = 192;
constexpr float DIALOGUE_HEIGHT = 220;
constexpr float TOP_BAR_HEIGHT = BUTTON_ROW_HEIGHT + DIALOGUE_HEIGHT;
constexpr float SWATCH_SIZE = 208;
// Measured from centre to centre, so neighbouring swatches of 208 are 8 apart.
constexpr float SWATCH_SPACING = 216;

constexpr float PICTURE_WIDTH_SHARE = 0.87f;
constexpr float PICTURE_CLEARANCE = 26;
/// Behind the picture, for when the canvas moves into the world.
constexpr float CANVAS_DISTANCE = 100;

/// Below 1 on a screen that is wider than a phone's, where full-size bars would crowd the picture.
float BarScale() {
    constexpr float PHONE_ASPECT = 16.0f / 9;
    // A screen of 1080 by 1920 gives 1, and a taller one is held at 1. A tablet of 1536 by 2048
    // gives 1.333 / 1.778 = 0.75. The lower bound of 0.6 takes over once the height is less than
    // about 1.07 times the width.
    return std::clamp(Screen::Size().y / Screen::Size().x / PHONE_ASPECT, 0.6f, 1.0f);
}

/// The room in a bar to build in: across it from its top edge, and shrunk to `BarScale`.
UiRect& BarContent(UiRect& bar, float height) {
    UiRect& content = bar.CreateChild("Content");
    // The width is divided by the scale that the next line applies, so the content still spans the
    // full canvas width. At 0.75 it is laid out a third wider and then shrunk. `height` is
    // likewise the height before shrinking.
    content.Pin(Anchor::TOP, {0, 0}, {Theme::CANVAS_WIDTH / BarScale(), height});
    content.Object().SetLocalScale(BarScale());
    return content;
}

/// In a gallery picture the camera carries the picture up, and it slides under this sheet.
void BuildTopSheet(UiRect& bar) {
    constexpr float OVERHANG = 16;
    constexpr float EDGE_THICKNESS = 5;
    // It reaches up over a notch.
    UiRect& sheet = bar.CreateChild("Sheet").Fill({.top = -BUTTON_ROW_HEIGHT, .bottom = -OVERHANG});
    sheet.Add<UiImage>(Theme::PAPER);
    sheet.CreateChild("Edge").AlongBottom(EDGE_THICKNESS).Add<UiImage>(Theme::PAPER_SHADE);
}

void BuildButtonRow(Hud& hud, UiRect& row) {
    // From one button's edge to the next one's, which leaves 16 between them.
    constexpr float BUTTON_STEP = Theme::TOUCH_SIZE + 16;
    const auto button = [&](std::string name, std::string_view icon, Vec2 side, float x,
                            auto click) {
        Button& made = IconButton(row, std::move(name), icon);
        made.Area().Pin(side, {x, 0}, ICON_BUTTON_SIZE);
        made.onClick.Add(hud, click);
    };
    button("BackHome", "home", Anchor::LEFT, EDGE, &Hud::OnClickBackHome);
    button("PenShop", "pen", Anchor::RIGHT, -EDGE - BUTTON_STEP, &Hud::OnPenShopButtonClicked);
    button("Settings", "settings", Anchor::RIGHT, -EDGE, &Hud::OnSettingsClicked);

    UiText& title = Label(row, "LevelName", "", TextLook::Title, Theme::INK, TextAlign::Left);
    // The left inset covers an edge, the home button and another edge. The right one clears both
    // buttons on that side, so a long name cannot run under them.
    title.Area().Fill({.left = 2 * EDGE + Theme::TOUCH_SIZE, .right = 2 * EDGE + 2 * BUTTON_STEP});
    title.style.wrap = false;
    hud.levelName = title;
}

DialoguePanel& BuildDialogue(UiRect& bar) {
    constexpr float AVATAR_SIZE = 168;
    constexpr float PAINTING_SIZE = 172;
    UiRect& place = bar.CreateChild("DialoguePlace");
    place.Pin(Anchor::BOTTOM, {0, 0}, {Theme::CANVAS_WIDTH - 2 * EDGE, DIALOGUE_HEIGHT});
    UiRect& area = place.CreateChild("Dialogue");
    // The dialogue starts turned by 8 degrees about its left end, where the avatar is. The outer
    // `DialoguePlace` holds the position, so the inner area can turn without disturbing the
    // layout.
    area.SetPivot(Anchor::LEFT).Object().SetLocalAngles({0, 0, -8});
    DialoguePanel& dialogue = area.Add<DialoguePanel>();

    dialogue.avatarIcon = ImageSlot(area, "Avatar");
    dialogue.avatarIcon->Area().Pin(Anchor::LEFT, {0, 0}, Vec2(AVATAR_SIZE));

    UiRect& bubble = Card(area, "Bubble").Fill({.left = AVATAR_SIZE + 44});
    Artwork(bubble, "Tail", "ui/bubble_tail")
        .Area()
        .SetAnchors(Anchor::LEFT, Anchor::LEFT)
        .SetAnchoredX(-14);
    dialogue.paintingIcon = ImageSlot(bubble, "Painting");
    dialogue.paintingIcon->Area().Pin(Anchor::RIGHT, {-EDGE, 4}, Vec2(PAINTING_SIZE));
    dialogue.desc = Label(bubble, "Request", "", TextLook::Body, Theme::INK, TextAlign::Left);
    // The painting takes up 28 + 172 = 200 on the right, and the text stops at 228, which leaves
    // 28 between them.
    dialogue.desc->Area().Fill(
        {.left = 44, .right = PAINTING_SIZE + 2 * EDGE, .top = 16, .bottom = 24});
    return dialogue;
}

void BuildTopBar(Hud& hud, UiRect& root) {
    // The top of the safe area as a share of the screen height. If it ends at pixel 2300 of 2400,
    // this is about 0.958, and the anchors below hang the bar from there instead of from the
    // screen's edge.
    const float safeTop = Screen::SafeArea().max.y / Screen::Size().y;
    UiRect& bar = root.CreateChild("TopBar").AlongTop(TOP_BAR_HEIGHT * BarScale());
    hud.topRect = bar.SetAnchors({0, safeTop}, {1, safeTop});
    // The bar itself has the shrunk height, but the content is given the full one because
    // `BarContent` applies the scale.
    UiRect& content = BarContent(bar, TOP_BAR_HEIGHT);
    BuildTopSheet(content);
    BuildButtonRow(hud, content.CreateChild("Buttons").AlongTop(BUTTON_ROW_HEIGHT));
    hud.dialoguePanel = BuildDialogue(content);
}

/// What the tray shows while neither the swatches nor the confirm button cover it.
void BuildGarland(UiRect& tray) {
    constexpr float STEP = 118;
    const std::tuple<const char*, Color, float> doodles[] = {{"doodles/star", Theme::ORANGE, 76},
                                                             {"doodles/squiggle", Theme::MINT, 100},
                                                             {"doodles/flower", Theme::PINK, 112},
                                                             {"doodles/cloud", Theme::SKY, 100},
                                                             {"doodles/heart", Theme::VIOLET, 72}};
    // Five doodles, 118 apart, are centred on the tray at x = -236, -118, 0, 118 and 236. The sign
    // of y flips each time, so they alternate between 16 above and 16 below the middle.
    Vec2 place{-2 * STEP, 16};
    for (const auto& [sprite, color, size] : doodles) {
        Artwork(tray, "Doodle", sprite, color.WithAlpha(0.6f)).Area().Center(Vec2(size), place);
        place = {place.x + STEP, -place.y};
    }
}

void BuildSwatches(Hud& hud, UiRect& tray) {
    UiRect& panel = Panel(tray, "Swatches", Theme::PAPER);
    // The swatches start both transparent and inactive, so showing them takes an active object and
    // a raised alpha.
    panel.Add<CanvasGroup>(0.0f);
    panel.Object().SetActive(false);
    hud.colorSelectPanel = panel.Object();
    for (int slot = 0; slot < PaintController::SWATCH_COUNT; ++slot) {
        const SwatchParts swatch = Swatch(panel, "Swatch" + std::to_string(slot), SWATCH_SIZE);
        // Slot 1 is in the middle: slots 0, 1 and 2 land at -216, 0 and 216. The offset and the
        // tray's width both assume three swatches, so another `SWATCH_COUNT` needs changes in both
        // places.
        swatch.button.Area().SetAnchoredX(static_cast<float>(slot - 1) * SWATCH_SPACING);
        // The index in this list equals the slot number, so the order of the loop matters.
        hud.colorSelectImages.push_back(swatch.paint);
    }
}

void BuildConfirmButton(Hud& hud, UiRect& tray) {
    Button& confirm = IconButton(tray, "Confirm", "check", ButtonTone::Confirm);
    // This comes to 632 by 200 inside a tray of 680 by 244, so the button covers the row of
    // swatches.
    confirm.Area().Center({3 * SWATCH_SPACING - 16, 200});
    confirm.onClick.Add(hud, &Hud::OnConfirmColorButtonClick);
    confirm.Object().SetActive(false);
    hud.confirmColorFillBtn = confirm;
}

void BuildBottomBar(Hud& hud, UiRect& root) {
    // What shrinking saves sinks below the screen's edge.
    const float sunk = Hud::BOTTOM_BAR_HEIGHT * (1 - BarScale()) / root.Height();
    UiRect& bar = Panel(root, "BottomBar", WHITE, Shape::Bar).AlongBottom(Hud::BOTTOM_BAR_HEIGHT);
    // Unlike the top bar, this one keeps its full height and is lowered instead. For a bar of 400
    // on a canvas 1600 high, a scale of 0.75 gives 400 * 0.25 / 1600 = 0.0625, which lowers it by
    // 100. The 300 that remain visible are just what the shrunk content needs.
    hud.bottomRect = bar.SetAnchors({0, -sunk}, {1, -sunk});
    UiRect& content = BarContent(bar, Hud::BOTTOM_BAR_HEIGHT);

    UiRect& tray = content.CreateChild("Tray").Center({3 * SWATCH_SPACING + 32, 244});
    BuildGarland(tray);
    BuildSwatches(hud, tray);
    BuildConfirmButton(hud, tray);

    Button& undo = IconButton(content, "Undo", "undo", ButtonTone::Primary);
    undo.Area().Pin(Anchor::LEFT, {EDGE, 0}, ICON_BUTTON_SIZE).SetPivot(Anchor::CENTER);
    undo.Area().Add<ButtonScaleEffect>();
    undo.onClick.Add(hud, &Hud::OnUndoButtonClicked);
    hud.undoBtn = undo;

    Button& skip = IconButton(content, "Skip", "skip", ButtonTone::Reward);
    skip.Area().Pin(Anchor::RIGHT, {-EDGE, 0}, ICON_BUTTON_SIZE);
    CornerMark(skip.Area(), "AdMark", "ad", 72, -14);
    skip.onClick.Add(hud, &Hud::OnSkipButtonClicked);
}

PraiseWord& BuildPraiseWord() {
    // The word is text in the world and not a child of the canvas. Its object is inactive before
    // the components are added.
    SceneObject& object = SceneObject::Create("PraiseWord");
    object.SetActive(false);
    PraiseWord& word = object.Add<PraiseWord>();
    word.emotionTMP = object.Add<WorldText>();
    word.emotionTMP->sortingLayer = SortingLayer::Popup;
    word.materialPresetList = PraiseLooks();
    return word;
}

// Joins each ad to what comes after it. An interstitial's callback runs whether or not an ad was
// shown, so these actions are only delayed, not refused. All five gates share the HUD's object, so
// they have to be told apart by the fields that hold them, not by their type.
void BuildAdGates(Hud& hud, UndoController& undo) {
    SceneObject& object = hud.Object();
    hud.undoShowInterstitialController =
        AddInterstitialGate(object, "undo", {undo, &UndoController::Undo});
    hud.penShopShowInterstitialController =
        AddInterstitialGate(object, "pen_shop", {hud, &Hud::OpenPenShop});
    hud.backHomeShowInterstitialController =
        AddInterstitialGate(object, "back_home", {hud, &Hud::BackHome});
    hud.onConfirmColorShowInterstitialController =
        AddInterstitialGate(object, "confirm_color", {hud, &Hud::OnConfirmColorFillClicked});
    // Skipping is the one action here that depends on a reward. `SkipAdsFail` also covers the case
    // that no ad is available, as no fifth argument is given.
    hud.skipShowRewardedController =
        AddRewardedGate(object, "skip", {hud, &Hud::SkipAdsShowSuccess}, {hud, &Hud::SkipAdsFail});
}

}  // namespace

GameplayUIController& BuildGameplayHud(Camera& camera, UndoController& undo) {
    Canvas& canvas = ScreenCanvas("GameplayHud");
    canvas.SetPlaneDistance(CANVAS_DISTANCE);
    Hud& hud = canvas.Object().Add<Hud>();
    hud.canvas = canvas;
    hud.mainCamera = camera;
    hud.avatarPeopleData = AvatarCatalogue();
    hud.praiseWord = BuildPraiseWord();

    // The frame is created before the bars, which makes it the first of these children of the
    // canvas.
    hud.gameplayFrame = canvas.Area().CreateChild("GameplayFrame");
    BuildTopBar(hud, canvas.Area());
    BuildBottomBar(hud, canvas.Area());
    BuildAdGates(hud, undo);
    return hud;
}

// Works from the screen and the constants alone, so it can be called before the HUD exists. All
// lengths are in pixels, and layout units are converted by `pixelsPerUnit`, which includes the
// shrinking of the bars.
float PictureSideInPixels() {
    const Vec2 screen = Screen::Size();
    const float pixelsPerUnit = screen.x / Theme::CANVAS_WIDTH * BarScale();
    const float top = screen.y - Screen::SafeArea().max.y + TOP_BAR_HEIGHT * pixelsPerUnit;
    const float bottom = GameData::BottomGap() + Hud::BOTTOM_BAR_HEIGHT * pixelsPerUnit;
    // The larger of the two bars is subtracted twice, because the room is measured symmetrically
    // about the middle of the screen. With 2400 pixels, one pixel per unit and a larger bar of
    // 512, this leaves 2400 - 2 * (512 + 26) = 1324.
    const float height = screen.y - 2 * (std::max(top, bottom) + PICTURE_CLEARANCE * pixelsPerUnit);
    // On a screen of 1080 by 2400 the limits are 600 and 0.87 * 1080, about 940, so a height of
    // 1324 is cut to 940. The inner `max` keeps the upper limit from falling below the lower one
    // on a very narrow screen, which `std::clamp` does not allow.
    return std::clamp(height, screen.y / 4, std::max(screen.y / 4, screen.x * PICTURE_WIDTH_SHARE));
}

}  // namespace huevella
