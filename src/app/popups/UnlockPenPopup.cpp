/*
 * Builds the full-screen popup that shows progress towards a new pen and offers to unlock it for
 * an ad. The root is made inactive and gets its `PopupUnlockPen` first, because the three build
 * steps store their parts in that component and the bottom part also reads its height from it.
 * Everything is left in its starting state: the title off screen, the picture unfilled and the
 * refusal button hidden. The ad gate comes last and reports to the popup.
 */
#include <algorithm>

#include "app/popups/PenPopups.h"
#include "app/scenes/AdGates.h"
#include "app/theme/Widgets.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/pens/PopupUnlockPen.h"
#include "shell/effects/AutoRotationObject.h"

namespace huevella {
namespace {

constexpr float TITLE_ROOM = 300;
/// Out of sight, also above a notch.
constexpr float TITLE_START_Y = 420;
constexpr float MAX_PEN_SIZE = 560;
/// Leaves room for the pen that grows larger than the others.
constexpr float PEN_SHARE_OF_STAGE = 0.72f;
constexpr float RAYS_SIZE = 1040;
// At this rate a full turn takes 360 / 14, or about 26 seconds.
constexpr float RAYS_DEGREES_PER_SECOND = -14;
constexpr Color SILHOUETTE = BLACK.WithAlpha(0.2f);

void BuildStage(UiRect& panel, PopupUnlockPen& popup) {
    UiRect& stage = panel.CreateChild("Stage").Fill({.top = TITLE_ROOM, .bottom = 520});
    UiRect& rays = Artwork(stage, "Rays", "effects/rays", WHITE).Area().Center(Vec2(RAYS_SIZE));
    rays.Add<AutoRotationObject>().angularSpeed = RAYS_DEGREES_PER_SECOND;
    Artwork(stage, "Glow", "effects/glow").Area().Center(Vec2(RAYS_SIZE * 0.8f));

    // On a tall stage the cap decides: from a height of about 778, where 0.72 * 778 reaches 560,
    // the pen stops growing. A stage of 600 gives a pen of 432.
    const float penSize = std::min(stage.Height() * PEN_SHARE_OF_STAGE, MAX_PEN_SIZE);
    UiRect& pen = stage.CreateChild("Pen").Center(Vec2(penSize));
    popup.penRect = pen;
    popup.penImageBackground = ImageSlot(pen, "Silhouette");
    popup.penImageBackground->color = SILHOUETTE;
    // The picture has the same place as the silhouette and starts with a fill of 0, so at first
    // only the dark shape can be seen. Raising the fill uncovers the picture from the bottom up.
    popup.penImage = ImageSlot(pen, "Picture").Filled(FillDirection::FromBottom, 0);
}

void BuildTitle(UiRect& panel, PopupUnlockPen& popup) {
    // The title is 300 high, so a shift of 420 puts its lower edge 120 above the top of the panel.
    // Its place at rest is an anchored y of 0.
    UiRect& title = panel.CreateChild("Title").AlongTop(TITLE_ROOM).SetAnchoredY(TITLE_START_Y);
    Ribbon(title.CreateChild("Banner").Fill({.top = 160}), "A new pen!");
    popup.titleRect = title;
}

void BuildBottom(UiRect& panel, PopupUnlockPen& popup) {
    // The height comes from the component, so the popup's code and the layout agree on it.
    UiRect& bottom = panel.CreateChild("Bottom").AlongBottom(popup.originalHeight);
    popup.bottomRect = bottom;

    UiRect& progress = bottom.CreateChild("Progress").Pin(Anchor::TOP, {0, -70}, {620, 64});
    popup.fill = ProgressBar(progress, "Fill");
    // Recolours the track, which is the parent of the fill. This relies on `ProgressBar` putting
    // the fill directly under an object with a `UiImage`.
    popup.fill->Object().Parent()->Get<UiImage>().color = WHITE;
    popup.percentText = Label(progress, "Percent", "", TextLook::Caption, Theme::INK);

    Button& noThanks = SecondaryButton(bottom, "NoThanks", "No thanks");
    // Both buttons start at the same place and size. This one is inactive, so only the unlock
    // button is there at first.
    noThanks.Area().CenterAt(Anchor::TOP, {0, -280}, BUTTON_SIZE).Add<CanvasGroup>();
    noThanks.Object().SetActive(false);
    noThanks.onClick.Add(popup, &PopupUnlockPen::OnNoThankButtonClicked);
    popup.noThanksBtn = noThanks;

    Button& unlock = TextButton(bottom, "Unlock", "Unlock", ButtonTone::Reward, "ad");
    unlock.Area().CenterAt(Anchor::TOP, {0, -280}, BUTTON_SIZE);
    unlock.onClick.Add(popup, &PopupUnlockPen::OnUnlockButtonClicked);
    popup.unlockBtn = unlock;
}

}  // namespace

void BuildPopupUnlockPen(SceneObject& root) {
    root.name = "PopupUnlockPen";
    root.SetActive(false);
    Canvas& canvas = Canvas::AddTo(root);
    Backdrop(canvas.Area(), Theme::LILAC);
    UiRect& panel = SafeArea(canvas);

    auto& popup = root.Add<PopupUnlockPen>();
    popup.isPopup = true;
    popup.mainPanel = panel.Object();
    BuildStage(panel, popup);
    BuildTitle(panel, popup);
    BuildBottom(panel, popup);

    popup.unlockShowRewardedController =
        AddRewardedGate(root, "unlock_pen", {popup, &PopupUnlockPen::HandleAdSuccess},
                        {popup, &PopupUnlockPen::HandleAdFailed});
}

}  // namespace huevella
