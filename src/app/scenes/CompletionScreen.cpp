/*
 * Builds the screen that follows a finished picture and wires it to the HUD and to
 * `CompletePanel`. The panel component is made first, since the layout reads its `originalHeight`.
 * The stage between the praise and the buttons is then sized, and the picture frame is fitted into
 * it. Confetti and sharing live outside the panel, on objects of their own, but the toast hangs
 * under the pen's progress. The panel, the toast and the confetti all start inactive.
 */
#include "app/scenes/CompletionScreen.h"

#include <algorithm>

#include "app/scenes/AdGates.h"
#include "app/theme/Effects.h"
#include "app/theme/Widgets.h"
#include "engine/runtime/DeviceUtil.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/completion/CameraShot.h"
#include "gameplay/completion/CompletePanel.h"
#include "gameplay/completion/MediaSharing.h"
#include "gameplay/hud/GameplayUIController.h"

namespace huevella {
namespace {

constexpr float PRAISE_HEIGHT = 270;
/// Out of sight, also above a notch.
constexpr float PRAISE_START_Y = 380;
constexpr float PROGRESS_HEIGHT = 150;
constexpr float MAX_FRAME_SIDE = 960;
constexpr float FRAME_MAT = 40;
/// The blue of the saved path needs a ground this dark for a contrast of 4.5:1.
constexpr Color TOAST_GROUND = Color::Hex(0x150d28);
/// Under the rating popup and the ads.
constexpr int CONFETTI_ORDER = 50;

void BuildPraise(UiRect& screen, CompletePanel& panel) {
    UiRect& top = screen.CreateChild("Praise").AlongTop(PRAISE_HEIGHT, 0, Theme::MARGIN);
    // The praise starts shifted up by 380. As it is only 270 high, it lies wholly above its place
    // at rest, at an anchored y of 0.
    panel.topPanel = top.SetAnchoredY(PRAISE_START_Y);

    panel.avatarIconImage = ImageSlot(top, "Avatar");
    panel.avatarIconImage->Area().Pin(Anchor::TOP_LEFT, {10, -30}, {180, 180});
    panel.peopleNameTMP = Label(top, "Name", "", TextLook::Caption);
    panel.peopleNameTMP->Area().Pin(Anchor::TOP_LEFT, {0, -212}, {200, 50});

    UiRect& bubble = Card(top, "Bubble").Fill({.left = 240, .top = 36, .bottom = 50});
    Artwork(bubble, "Tail", "ui/bubble_tail").Area().CenterAt(Anchor::LEFT, {-16, 4}, {48, 56});
    panel.completeEmotionTMP = Label(bubble, "Words", "", TextLook::Title, Theme::PRIMARY);
    // The words have to stay on one line, as the bubble has a fixed height.
    panel.completeEmotionTMP->style.wrap = false;
    panel.completeEmotionTMP->Area().Fill({.left = 32, .right = 32, .bottom = 10});
}

/// Returns the room inside the frame, where the picture goes.
UiRect& BuildFrame(UiRect& frame, CompletePanel& panel) {
    panel.picturePanel = frame;
    // The mat reaches halfway under the moulding, so no gap can show between the two, and nothing
    // of it sticks out beyond the frame.
    frame.CreateChild("Mat").Fill(FRAME_MOULDING / 2).Add<UiImage>(WHITE);
    Panel(frame, "Moulding", WHITE, Shape::PictureFrame);

    // The opening is inset by the full moulding plus 40 of visible mat on each side. The HUD gets
    // this rectangle as `completeFrame`, so a change here also moves the place where the picture
    // goes.
    UiRect& opening = frame.CreateChild("CompleteFrame").Fill(FRAME_MOULDING + FRAME_MAT);
    panel.completeImage = ImageSlot(opening, "Snapshot");
    // The snapshot stays hidden, so the opening is empty at first.
    panel.completeImage->Object().SetActive(false);
    return opening;
}

void BuildPenProgress(UiRect& card, CompletePanel& panel) {
    panel.progressObj = card.Object();
    panel.penImage = ImageSlot(card, "NextPen");
    panel.penImage->Area().Pin(Anchor::LEFT, {24, 5}, {120, 120});

    Label(card, "Caption", "Next pen", TextLook::Caption, Theme::INK_SOFT, TextAlign::Left)
        .Area()
        .Fill({.left = 168, .right = 180, .top = 14, .bottom = 90});
    UiRect& bar =
        card.CreateChild("Bar").Fill({.left = 160, .right = 190, .top = 66, .bottom = 32});
    panel.penPercentageFill = ProgressBar(bar, "Fill");
    panel.percentageTMP = Label(card, "Percent", "", TextLook::Heading);
    panel.percentageTMP->Area().Pin(Anchor::RIGHT, {-20, 5}, {160, 80});
}

/// The frame, as large as the room between the bars allows, and the pen's progress under it.
/// Returns the place of the latter.
UiRect& BuildStage(UiRect& stage, CompletePanel& panel, GameplayUIController& hud) {
    // Frame, gap and progress card are centred on the stage as one block, which is why the frame
    // moves up by half of what lies below it. With a gap of 40 and a side of 900, `below` is 190
    // and the frame spans -355 to 545. The card is centred at -470 and spans -545 to -395, which
    // leaves the gap of 40 between them.
    const float below = Theme::GAP + PROGRESS_HEIGHT;
    // The second gap is kept free outside the block, half of it above and half below. The stage
    // must already have its final size here, because its height is read once.
    const float side = std::min(stage.Height() - below - Theme::GAP, MAX_FRAME_SIDE);
    UiRect& frame = stage.CreateChild("Picture").Center(Vec2(side), {0, below / 2});
    hud.completeFrame = BuildFrame(frame, panel);

    UiRect& foot = stage.CreateChild("Foot");
    foot.Center({side, PROGRESS_HEIGHT}, {0, -(side + Theme::GAP) / 2});
    BuildPenProgress(Card(foot, "PenProgress"), panel);
    return foot;
}

void BuildButtons(UiRect& screen, CompletePanel& panel, GameplayUIController& hud) {
    UiRect& bar = Panel(screen, "Buttons", WHITE, Shape::Bar).AlongBottom(panel.originalHeight);
    panel.bottomRect = bar;
    panel.buttonsCanvasGroup = bar.Add<CanvasGroup>();

    // Places a button by its centre, 104 below the top of the bar. The x values are symmetric
    // about the middle, where the wide button spans -172 to 172.
    const auto placed = [](Button& button, float x, float width = Theme::TOUCH_SIZE) -> Button& {
        button.Area().CenterAt(Anchor::TOP, {x, -104}, {width, Theme::TOUCH_SIZE});
        return button;
    };
    panel.homeBtn = placed(IconButton(bar, "CompleteHome", "home"), -432);
    panel.replayBtn = placed(IconButton(bar, "Replay", "replay"), -268);
    panel.nextBtn = placed(PrimaryButton(bar, "Next", "Next", "play"), 0, 344);
    Button& save = placed(IconButton(bar, "Save", "save"), 268);
    Button& share = placed(IconButton(bar, "Share", "share"), 432);

    // Going home is left to the HUD, while the other four buttons report to the panel. Replay and
    // next each have an interstitial gate, whose handler is a separate method of the panel.
    panel.homeBtn->onClick.Add(hud, &GameplayUIController::CompleteBackHomeClicked);
    panel.replayBtn->onClick.Add(panel, &CompletePanel::OnReplayBtnClicked);
    panel.nextBtn->onClick.Add(panel, &CompletePanel::OnNextBtnClicked);
    save.onClick.Add(panel, &CompletePanel::OnSaveBtnClicked);
    share.onClick.Add(panel, &CompletePanel::OnShareBtnClicked);
}

/// The toast rises over the pen's progress. Any higher, the picture would be drawn over it.
MediaSharing& BuildSharing(UiRect& foot) {
    UiRect& toast = Panel(foot, "Toast", TOAST_GROUND).SetAnchoredY(-PROGRESS_HEIGHT / 2);
    // Hidden twice over: the object is inactive, and its canvas group below starts with an alpha
    // of 0. Both have to change before the toast can be seen.
    toast.Object().SetActive(false);

    // `MediaSharing` sits on an object of its own, so it is active even while the completion panel
    // is not.
    auto& sharing = SceneObject::Create("MediaSharing").Add<MediaSharing>();
    sharing.toastNotify = toast;
    sharing.toastCanvasGroup = toast.Add<CanvasGroup>(0.0f);
    sharing.notificationText = Label(toast, "ToastText", "", TextLook::Body, WHITE);
    sharing.notificationText->Area().Fill({.left = 32, .right = 32, .top = 12, .bottom = 12});
    return sharing;
}

ParticleEffect& AddConfetti(Canvas& canvas, ConfettiSide side) {
    // A point without size on the left or right edge of the screen, at 0.4 of its height from the
    // bottom.
    const Vec2 nozzle{side == ConfettiSide::Left ? 0 : 1, 0.4f};
    UiRect& place = canvas.Area().CreateChild("Confetti").Pin(nozzle, {0, 0}, {0, 0});
    // The object is inactive before the effect is added, and the HUD gets the effect to start it
    // when needed.
    place.Object().SetActive(false);
    auto& effect = place.Add<ParticleEffect>(Confetti(side));
    effect.overlay = true;
    effect.sortingOrder = CONFETTI_ORDER;
    return effect;
}

}  // namespace

MediaSharing& BuildCompletionScreen(GameplayUIController& hud) {
    // One texture serves both the camera shot and the panel.
    const auto logo = LoadSprite("logo/stamp").texture;
    SceneObject::Create("CameraShot").Add<CameraShot>().logoTexture = logo;

    UiRect& root = hud.canvas->Area().CreateChild("CompletePanel");
    root.Object().SetActive(false);
    // The root is already inactive when the component is added. `originalHeight` is read from it
    // further down, so the panel has to exist before the stage and the buttons are laid out.
    auto& panel = root.Add<CompletePanel>();
    hud.completePanel = panel;
    panel.logoTexture = logo;
    panel.completeCanvasGroup = root.Add<CanvasGroup>();
    // Both gates sit on the panel's object. Their callbacks run with or without an ad, so replay
    // and next go on either way.
    panel.replayShowInterstitialController = AddInterstitialGate(
        root.Object(), "replay", {panel, &CompletePanel::OnReplayInterstitialClosed});
    panel.nextShowInterstitialController = AddInterstitialGate(
        root.Object(), "next", {panel, &CompletePanel::OnNextInterstitialClosed});

    // The backdrop covers the whole root, including the strips beside the safe area, which belong
    // to no other part.
    Backdrop(root, Theme::PAPER);
    UiRect& screen = SafeArea(*hud.canvas);
    // `SafeArea` takes a canvas, so the area is made there and then moved under the panel, to
    // appear and vanish with it. Keeping the local place preserves its insets.
    screen.Object().SetParent(&root.Object(), SceneObject::Keep::LocalPlace);

    // The picture lands once, so its frame stays put and leaves room for a banner from the start.
    const float banner = DeviceUtil::CalculateBannerHeight() / hud.canvas->ScaleFactor();
    UiRect& stage = screen.CreateChild("Stage");
    // The banner's height is in pixels and is divided by the canvas scale to get layout units: 150
    // pixels at a scale of 1.5 take up 100. The stage has to be filled before `BuildStage`
    // measures it.
    stage.Fill({.top = PRAISE_HEIGHT, .bottom = panel.originalHeight + banner});
    UiRect& foot = BuildStage(stage, panel, hud);
    BuildPraise(screen, panel);
    BuildButtons(screen, panel, hud);

    // The confetti has a canvas of its own, so hiding the completion panel does not hide it.
    Canvas& confetti = ScreenCanvas("ConfettiCanvas");
    hud.confettiEffect1 = AddConfetti(confetti, ConfettiSide::Left);
    hud.confettiEffect2 = AddConfetti(confetti, ConfettiSide::Right);
    return BuildSharing(foot);
}

}  // namespace huevella
