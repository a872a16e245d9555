/*
 * Presents one pen with an animation and lets the player take or decline it. Enabling sets the
 * values the animation starts from; the start plays it and records the offer in the saved state.
 * Declining and a successful ad both end in the overridden close, which lets the waiting
 * completion go on before the popup is destroyed.
 */
#include "gameplay/pens/PopupUnlockPen.h"

#include <algorithm>

#include <fmt/format.h>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/state/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/completion/Confetti.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/play/GameplayController.h"
#include "services/ads/ShowRewardedController.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/audio/SoundManager.h"
#include "shell/effects/ScaleAutomation.h"

namespace huevella {
namespace {

using QuorvaneFoundation::AdsMediationController;

constexpr float PEN_SECONDS = 2;
constexpr float PROGRESS_SECONDS = 1.5f;
constexpr float BUTTON_SECONDS = 1;
constexpr float NO_THANKS_PAUSE_SECONDS = 2;
constexpr float BUTTON_SPREAD = 215;

struct Growth {
    float from;
    float to;
};

// The starting scale is set on enabling and the final one is the tween's target, so both are kept
// together here. Pen 6 grows from 1 to 1.6, the others from 0.5 to 1.
Growth GrowthOf(const PenData& pen) {
    constexpr int GRAND_PEN = 6;
    return pen.penID == GRAND_PEN ? Growth{1, 1.6f} : Growth{0.5f, 1};
}

}  // namespace

PopupUnlockPen& PopupUnlockPen::Setup(const PenData& penData) {
    PopupUnlockPen& popup = SetupFromTemplate(_instance, TEMPLATE_PATH);
    popup.penData = penData;
    return popup;
}

void PopupUnlockPen::OnEnable() {
    BaseBox::OnEnable();
    UpdateUIByBannerHeight();
    AdsMediationController::Instance().OnBannerHeightChanged.Add(
        *this, &PopupUnlockPen::OnBannerHeightChange);

    penRect->Object().SetLocalScale(GrowthOf(penData).from);
    penImage->fillAmount = 0;
    fill->fillAmount = 0;
    GameplayController::Instance->completeLevelContainer->SetActive(false);
}

void PopupUnlockPen::OnStart() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_NEW_PEN);
    PresentPen();
    PresentButtons();
    PlayConfetti();

    // The stored id is read before it is overwritten. If it was already the last pen's, 0 is
    // stored and the offers start over; otherwise this pen's id is, so the next search goes on
    // after it.
    const bool offeredAll = GameData::ShownPenId() == GameResourceManager::Instance->LastPenId();
    GameData::SetShownPenId(offeredAll ? 0 : penData.penID);
    GameAnalytics::LogUIAppear("popup_unlock_pen");
}

void PopupUnlockPen::OnDisable() {
    AdsMediationController::Instance().OnBannerHeightChanged.Remove(
        *this, &PopupUnlockPen::OnBannerHeightChange);
}

void PopupUnlockPen::PresentPen() {
    penImage->sprite = penImageBackground->sprite = penData.penSprite;
    SlideYTo(*titleRect, 0, PEN_SECONDS).WithEase(Ease::InCubic);
    ScaleTo(penRect->Object(), GrowthOf(penData).to, PEN_SECONDS).WithEase(Ease::Linear);
    FillTo(*penImage, 1, PEN_SECONDS).WithEase(Ease::Linear);
    FillTo(*fill, 1, PROGRESS_SECONDS).WithEase(Ease::Linear);

    // The text and the bar share one duration and a linear ease, so they agree throughout: at 0.75
    // seconds both stand at half. The explicit 0 replaces the template's text before the count
    // begins.
    const auto show = [this](int percent) { percentText->SetText(fmt::format("{}%", percent)); };
    show(0);
    CountTo(*this, 0, 100, PROGRESS_SECONDS, show).WithEase(Ease::Linear);
}

void PopupUnlockPen::PresentButtons() {
    UiRect& noThanks = noThanksBtn->Area().SetAnchoredX(0);
    UiRect& unlock = unlockBtn->Area().SetAnchoredX(0);
    auto& noThanksGroup = noThanks.Object().Get<CanvasGroup>();
    noThanksGroup.alpha = 0;
    unlock.Object().SetLocalScale(0);
    unlock.Object().SetActive(true);

    // The unlock button grows for 1 second and stands alone for 2 more. Then the other fades in
    // while the two slide apart from the middle, to -215 and 215, which takes the last of the 4
    // seconds.
    Sequence(*this)
        .Then(ScaleTo(unlock.Object(), 1, BUTTON_SECONDS))
        .ThenCall({unlock, [&unlock] { unlock.Add<ScaleAutomation>(); }})
        .ThenWait(NO_THANKS_PAUSE_SECONDS)
        .ThenCall({noThanks, [&noThanks] { noThanks.Object().SetActive(true); }})
        .Then(FadeTo(noThanksGroup, 1, BUTTON_SECONDS))
        .With(SlideXTo(noThanks, -BUTTON_SPREAD, BUTTON_SECONDS))
        .With(SlideXTo(unlock, BUTTON_SPREAD, BUTTON_SECONDS));
}

void PopupUnlockPen::OnNoThankButtonClicked() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
    CloseAndDestroy();
}

void PopupUnlockPen::OnUnlockButtonClicked() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1,
                                    {*this, [this] { unlockShowRewardedController->Show(); }});
}

void PopupUnlockPen::HandleAdSuccess(bool isSuccess) {
    if (!isSuccess) return;
    // The unlock and the choice are stored before closing, because closing resumes the completion,
    // and whatever that reads should already be up to date.
    GameData::SetPenUnlock(penData.penID);
    GameData::SetCurrentPen(penData.penID);
    CloseAndDestroy();
}

void PopupUnlockPen::CloseAndDestroy() {
    // Two ways of closing in one frame must not complete the picture twice.
    if (Object().IsBeingDestroyed()) return;
    GameplayController::Instance->ContinueComplete();
    BaseBox::CloseAndDestroy();
}

void PopupUnlockPen::UpdateUIByBannerHeight() {
    SetLowYAnchorOfRect(*bottomRect, GameData::BottomGap() / popupCanvas->ScaleFactor());
}

void PopupUnlockPen::SetLowYAnchorOfRect(UiRect& rect, float value) const {
    // Starts from the original height, not the present one, so repeated banner changes do not add
    // up. A banner of 150 makes 450 into 600; a negative value counts as 0 and never shrinks the
    // bar.
    rect.SetSizeDeltaY(originalHeight + std::max(value, 0.0f));
}

}  // namespace huevella
