/*
 * Runs the panel that appears when a picture is complete, with its fades, praise text, pen
 * progress and buttons. A picture just finished comes in through Show, while one finished earlier
 * comes through ShowImmediately, which asks for the stored snapshot and calls Show when it arrives
 * or the wait is over. Replay and next each take two steps: the click shows an interstitial, and
 * the handler for its closing does the work. The next picture is chosen ahead of the click, so
 * that the button can be hidden when there is none.
 */
#include "gameplay/completion/CompletePanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/bundles/PictureAssetBundleController.h"
#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/completion/Confetti.h"
#include "gameplay/completion/MediaSharing.h"
#include "gameplay/completion/PraiseTexts.h"
#include "gameplay/completion/TextureCombiner.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/play/GameplayController.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

using QuorvaneFoundation::AdsMediationController;

constexpr int FOOD_CATEGORY_ID = 276;
/// Lower ids name no category of pictures.
constexpr int FIRST_CATEGORY_ID = 200;

constexpr float FADE_SECONDS = 1;
constexpr float TOP_SLIDE_SECONDS = 2.5f;
constexpr float BUTTON_GROW_SECONDS = 1.5f;
constexpr float PEN_FILL_SECONDS = 1.5f;
constexpr float FRAME_GROW_SECONDS = 1.35f;
constexpr float SNAPSHOT_PATIENCE_SECONDS = 0.3f;
constexpr float BUTTON_ROW_HEIGHT = 200;

void PlayClick() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
}

MediaSharing& Sharing() {
    return *GameplayController::Instance->mediaSharing;
}

}  // namespace

CompletePanel::CompletePanel()
    : completeEmotionContentList(GENERAL_PRAISE.begin(), GENERAL_PRAISE.end()),
      completeEmotionContentList_Food(FOOD_PRAISE.begin(), FOOD_PRAISE.end()) {}

// These are the starting values for Show, which fades both groups in and grows the two buttons to
// full size.
void CompletePanel::OnCreate() {
    completeCanvasGroup->alpha = 0;
    buttonsCanvasGroup->alpha = 0;
    homeBtn->Object().SetLocalScale(0);
    replayBtn->Object().SetLocalScale(0);
}

void CompletePanel::OnEnable() {
    // The height may have changed while the panel was disabled and not listening, so the layout is
    // brought up to date first.
    UpdateUIByBannerHeight();
    AdsMediationController::Instance().OnBannerHeightChanged.Add(
        *this, &CompletePanel::OnBannerHeightChange);
}

void CompletePanel::OnDisable() {
    AdsMediationController::Instance().OnBannerHeightChanged.Remove(
        *this, &CompletePanel::OnBannerHeightChange);
}

void CompletePanel::Show() {
    Object().SetActive(true);
    // Tells AppearWithSnapshot and the snapshot's callback that the panel is up, so that whichever
    // comes second does not play all of this again.
    hasAppeared = true;
    // A picture just finished is already counted as completed, but has its snapshot still to come.
    if (!isFinishedBefore) SetButtonsInteractable(false);

    FadeTo(*completeCanvasGroup, 1, FADE_SECONDS)
        .WithEase(Ease::Linear)
        .OnComplete({*this, &CompletePanel::PlayTypingEffect});
    PlayConfetti();
    SlideYTo(*topPanel, 0, TOP_SLIDE_SECONDS).WithEase(Ease::Linear);
    ScaleTo(homeBtn->Object(), 1, BUTTON_GROW_SECONDS);
    ScaleTo(replayBtn->Object(), 1, BUTTON_GROW_SECONDS);
    ShowAvatar();
    ShowPenProgress();
    FadeTo(*buttonsCanvasGroup, 1, FADE_SECONDS);
    CheckRandomPicture();

    SoundManager::Instance->PlaySFX(SoundName::SFX_GAME_COMPLETE);
    GameAnalytics::LogUIAppear("complete");
}

void CompletePanel::ShowAvatar() {
    const AvatarPeople& person = GameplayUIController::Instance->randomAvatarPeople;
    avatarIconImage->sprite = person.avatar;
    peopleNameTMP->SetText(person.name);
}

// Shows how close the next locked pen is. With no such pen left the sprite is cleared and the
// whole bar is hidden.
void CompletePanel::ShowPenProgress() {
    const GameResourceManager& pens = *GameResourceManager::Instance;
    const PenData* pen = pens.GetFirstLockedPenAndNotShow();
    penImage->sprite = pen ? pen->penSprite : Sprite{};
    if (!pen) {
        progressObj->SetActive(false);
        return;
    }
    // A negative share is raised to zero for both the label and the bar. The label drops
    // fractions, so 0.456 reads 45%.
    const float progress = std::max(pens.GetPercentToUnlockPen(*pen), 0.0f);
    percentageTMP->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    FillTo(*penPercentageFill, progress, PEN_FILL_SECONDS);
}

void CompletePanel::ShowImmediately() {
    isFinishedBefore = true;
    Object().SetActive(true);
    // Full at once, so the fade that Show starts later has nothing left to change.
    completeCanvasGroup->alpha = 1;
    progressObj->SetActive(false);
    SetButtonsInteractable(true);
    StartRoutine(AppearWithSnapshot());
}

Routine CompletePanel::AppearWithSnapshot() {
    // A quick answer must not come before the HUD has started and picked its avatar.
    co_await NextFrame();
    DataManager::Instance().GetFullColorPictureTextureById(
        GameData::CurrentPicture->Id(), {*this, &CompletePanel::OnGetFullColorTextureSuccess},
        DataRegion::Main);

    // For a lost snapshot the store downloads a substitute, and offline it never answers.
    co_await Seconds(SNAPSHOT_PATIENCE_SECONDS);
    // The callback may have shown the panel during the wait. If it has not, the panel appears
    // without the snapshot, which can still be filled in later.
    if (!hasAppeared) Show();
}

void CompletePanel::OnGetFullColorTextureSuccess(PictureKey, std::shared_ptr<Texture> texture) {
    // Without a texture nothing is shown from here, and AppearWithSnapshot brings the panel up
    // when its wait ends.
    if (!texture) return;
    GameData::CurrentPicture->fullColorTexture = texture;
    completeImage->Object().SetActive(true);
    completeImage->KeepAspect().sprite = {.texture = texture, .pivot = {0, 0}};

    // The share image is made anew from the snapshot, since no capture is taken on this path.
    combinedTexture = TextureCombiner::MakeShareImage(texture->Read(), *logoTexture);
    Sharing().pictureTexture = combinedTexture;
    // An answer that comes after the wait still updates the picture and the share image above, but
    // does not start the animations again.
    if (!hasAppeared) Show();
}

// It only ever switches the buttons on, which ends the lock that Show puts on a picture just
// finished, and draws a new next picture.
void CompletePanel::ToggleAllButtons() {
    SetButtonsInteractable(true);
    CheckRandomPicture();
}

void CompletePanel::SetButtonsInteractable(bool value) {
    for (const auto& button : {homeBtn, replayBtn, nextBtn}) button->SetInteractable(value);
}

// Chooses what the next button leads to. Category 150 is below the first real id, so the whole
// store is drawn from; category 276 is tried by itself first. An id of 0 means that nothing was
// found, and the second try then looks beyond the category.
void CompletePanel::CheckRandomPicture() {
    DataManager& store = DataManager::Instance();
    int id = GameData::categoryId < FIRST_CATEGORY_ID
                 ? store.GetRandomFreePictureId()
                 : store.GetRandomFreePictureIdInCurrentCategory(GameData::categoryId);
    if (id == 0) id = store.GetRandomFreePictureId();

    // With no id the earlier choice stays in place, but the button that would use it is hidden.
    if (id != 0) nextPicture = store.GetSLPictureDataById(id);
    nextBtn->Object().SetActive(id != 0);
}

void CompletePanel::PlayTypingEffect() {
    targetEmotionContent = Random::Pick(completeEmotionContentList);
    if (GameData::categoryId == FOOD_CATEGORY_ID) {
        targetEmotionContent = Random::Pick(completeEmotionContentList_Food);
    }
    // Counted in characters and not in bytes, so that accented letters take as long as others.
    const int length = static_cast<int>(Utf8::Length(targetEmotionContent));
    const auto show = [this](int progress) { SetTextProgress(progress); };
    // The speed is really the seconds for each character: at 0.05 a text of 20 characters takes
    // one second. Linear easing keeps the pace even.
    CountTo(*this, 0, length, typingSpeed * length, show).WithEase(Ease::Linear);
}

void CompletePanel::SetTextProgress(int progress) {
    // Cutting by characters never leaves half of a multi-byte letter at the end.
    completeEmotionTMP->SetText(std::string(Utf8::Prefix(targetEmotionContent, progress)));
}

void CompletePanel::ScaleUpPictureFrame() {
    picturePanel->Object().SetLocalScale({0.2f, 0.2f, 1});
    ScaleTo(picturePanel->Object(), 1, FRAME_GROW_SECONDS).WithEase(Ease::Linear);
}

void CompletePanel::OnReplayBtnClicked() {
    PlayClick();
    replayShowInterstitialController->Show();
}

// Puts the picture back to its unpainted state and loads the active scene again. The flags and the
// progress are set before the load, so that the new scene finds them.
void CompletePanel::OnReplayInterstitialClosed() {
    const auto picture = GameData::CurrentPicture;
    GameData::currentCompletePicture = picture;
    GameData::isReload = true;
    picture->SetCurrentPaintIndex(0);
    picture->SetIsModified(false);
    picture->SetIsCompleted(false);
    DataManager::Instance().RemovePictureFromCompleted(picture);
    Scenes::Load(Scenes::ActiveName());
}

void CompletePanel::OnNextBtnClicked() {
    // Checked before the click sound and the interstitial, so that no ad is shown when there is
    // nowhere to go.
    if (!nextPicture) return;
    PlayClick();
    nextShowInterstitialController->Show();
}

void CompletePanel::OnNextInterstitialClosed() {
    GameData::notSaveOnDestroy = true;
    GameData::isLoadNewLevel = true;
    // Saving comes before CurrentPicture is replaced, while it still refers to the picture that
    // was just completed.
    GameplayController::Instance->SavePicture();
    DataManager::Instance().SaveGameStorage();

    GameData::CurrentPicture = nextPicture;
    GameData::playFrom = "Popup_Complete";
    // The picture's bundle is requested last, when the state it will be played with is in place.
    PictureAssetBundleController::Instance->RequestAssetBundle(nextPicture);
}

void CompletePanel::OnShareBtnClicked() {
    PlayClick();
    Sharing().RequestShareImage();
}

void CompletePanel::OnSaveBtnClicked() {
    PlayClick();
    Sharing().RequestSaveImage();
}

void CompletePanel::UpdateUIByBannerHeight() {
    const Canvas& canvas = *GameplayUIController::Instance->canvas;
    // The gap is in screen pixels and the rectangle in canvas units: 150 pixels at a scale factor
    // of 1.5 are 100 units.
    SetLowYAnchorOfRect(*bottomRect, GameData::BottomGap() / canvas.ScaleFactor());
}

void CompletePanel::SetLowYAnchorOfRect(UiRect& rect, float value) const {
    // Changes the height and not an anchor. The row of buttons keeps its 200 units above the gap,
    // so a gap of 100 asks for 300, and the original height is the least it can be.
    rect.SetSizeDeltaY(std::max(originalHeight, value + BUTTON_ROW_HEIGHT));
}

}  // namespace huevella
