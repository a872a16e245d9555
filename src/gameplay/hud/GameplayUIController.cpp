/*
 * Connects the HUD's buttons to the play, and lets the play show its state on the HUD. A click on
 * undo, confirm, skip or the pen shop makes its sound or haptic and then asks an ad gate to show;
 * the action itself is a separate method that follows the gate. Leaving the picture goes through a
 * question, a log entry and a gate before BackHome saves and changes the scene. The remaining
 * methods pass the play's requests on to the panels, the swatches and the canvas.
 */
#include "gameplay/hud/GameplayUIController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/state/GameData.h"
#include "data/state/StringConstants.h"
#include "data/store/DataManager.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/completion/CompletePanel.h"
#include "gameplay/hud/DialoguePanel.h"
#include "gameplay/hud/PraiseWord.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/pens/PopupShopPen.h"
#include "gameplay/play/GameplayController.h"
#include "gameplay/play/UndoController.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"
#include "shell/audio/SoundManager.h"
#include "shell/effects/ButtonScaleEffect.h"
#include "shell/popups/PopupConfirmExit.h"
#include "shell/popups/PopupNoAds.h"
#include "shell/popups/PopupSettings.h"

namespace huevella {
namespace {

using QuorvaneFoundation::AdsMediationController;

constexpr float SWATCH_FADE_SECONDS = 0.5f;

// Looked up on every call and dereferenced unchecked, so a GameplayController must exist before a
// button or UpdateUI reaches this.
GameplayController& Game() {
    return *GameplayController::Instance;
}

}  // namespace

void GameplayUIController::OnCreate() {
    Instance = this;
}

void GameplayUIController::OnEnable() {
    GameData::currentScreen = StringConstants::SCENE_NAME_GAME_PLAY;
    // Fitted once by hand, because the event reports only changes; OnDisable removes the same
    // handler, so that a disabled HUD is not called.
    FitBottomBarToBanner();
    AdsMediationController::Instance().OnBannerHeightChanged.Add(
        *this, &GameplayUIController::FitBottomBarToBanner);
}

void GameplayUIController::OnDisable() {
    AdsMediationController::Instance().OnBannerHeightChanged.Remove(
        *this, &GameplayUIController::FitBottomBarToBanner);
}

void GameplayUIController::OnStart() {
    // Picked once, so that every dialogue after this shows the same person.
    randomAvatarPeople = Random::Pick(avatarPeopleData.avatarPeopleList);
    LayOutGameplayFrame();
}

void GameplayUIController::OnUpdate() {
    if (Input::WasKeyPressed(Key::U)) OnUndoButtonClicked();
}

void GameplayUIController::FitBottomBarToBanner() {
    // Dividing by the scale factor turns the gap into canvas units: a gap of 150 at scale 1.5 is
    // 100, and the bar becomes 424 high unless originalHeight is more.
    const float gap = GameData::BottomGap() / canvas->ScaleFactor();
    bottomRect->SetSizeDeltaY(std::max(originalHeight, gap + BOTTOM_BAR_HEIGHT));
}

void GameplayUIController::LayOutGameplayFrame() {
    const float height = canvas->Size().y;
    // A bar takes up its own height plus the share of the canvas that its anchor leaves outside
    // it. With a canvas 2000 high, a bar of 324 anchored at 0.05 puts the frame's lower edge at
    // 424.
    gameplayFrame->SetOffsetMinY(bottomRect->Height() + height * bottomRect->AnchorMin().y);
    // Negative because the upper offset runs down from the top: a bar of 200 anchored at 0.95
    // gives -300.
    gameplayFrame->SetOffsetMaxY(
        -(topRect->Height() + height * std::abs(1 - topRect->AnchorMax().y)));
}

// The buttons

void GameplayUIController::SoundButtonClicked() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
}

void GameplayUIController::OnUndoButtonClicked() {
    // Clicks outside play are dropped before the sound and the ad; the U key comes through here as
    // well.
    if (!Game().IsPlaying()) return;
    SoundButtonClicked();
    undoShowInterstitialController->Show();
}

void GameplayUIController::OnConfirmColorButtonClick() {
    if (!Game().IsPlaying()) return;
    SoundManager::Instance->DoubleSoftHaptic();
    onConfirmColorShowInterstitialController->Show();
}

void GameplayUIController::OnConfirmColorFillClicked() {
    PaintController& painting = *Game().paintController;
    // Asked again, since the gate stands between the click and this call, and the painting may
    // have ended meanwhile.
    if (!painting.IsPainting()) return;
    SoundManager::Instance->PlaySFX(SoundName::SFX_CONFIRM_COLOR);
    painting.ClearRenderTexture();
    painting.FillAreaWithColor();
    Game().tutorialController->StopColorCompleteTutorial();
}

void GameplayUIController::OnPenShopButtonClicked() {
    // Unlike undo, confirm and skip, the shop does not ask whether the game is playing.
    SoundButtonClicked();
    penShopShowInterstitialController->Show();
}

void GameplayUIController::OpenPenShop() {
    PopupShopPen::Setup().Show();
}

void GameplayUIController::OnSettingsClicked() {
    SoundButtonClicked();
    PopupSettings::Setup().Show();
}

void GameplayUIController::OnSkipButtonClicked() {
    if (!Game().IsPlaying()) return;
    SoundButtonClicked();
    skipShowRewardedController->Show();
}

void GameplayUIController::SkipAdsShowSuccess(bool isSuccess) {
    // An ad that was not completed leaves the picture as it is.
    if (isSuccess) Game().Skip();
}

void GameplayUIController::SkipAdsFail() {
    PopupNoAds::Setup().Show();
}

void GameplayUIController::OnClickBackHome() {
    // The popup is handed to PlaySFX as a callback, tied to this component, instead of being
    // opened here.
    const auto ask = [] { PopupConfirmExit::Setup().Show(); };
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1, {*this, ask});
}

void GameplayUIController::OnClickConfirmBackHome() {
    const auto leave = [this] {
        // Logged before the gate, as BackHome itself writes no such entry.
        LogPicEnd();
        backHomeShowInterstitialController->Show();
    };
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1, {*this, leave});
}

void GameplayUIController::CompleteBackHomeClicked() {
    SoundManager::Instance->Vibrate();
    // Goes home directly, with neither the question nor the gate nor the log entry of the other
    // way out.
    BackHome();
}

void GameplayUIController::BackHome() {
    GameplayController& game = Game();
    if (!GameData::Tutorial() && !GameData::isGallery) game.tutorialController->EndTutorial();
    game.paintController->ClearRenderTexture();
    // The picture is saved first and the storage written after it, both before the home scene is
    // asked for.
    game.SavePicture();
    DataManager::Instance().SaveGameStorage();
    GameData::isInGameplay = false;
    Scenes::Load(StringConstants::SCENE_NAME_HOME);
}

void GameplayUIController::LogPicEnd() {
    Game().LogPicEnd();
}

// What the play shows

void GameplayUIController::UpdateUI() {
    // Read once per call: the button does not follow the undo history by itself, so this must be
    // called after a change.
    ToggleUndoButtonInteractable(Game().undoController->CanUndo());
}

void GameplayUIController::ToggleUndoButtonInteractable(bool value) {
    undoBtn->SetInteractable(value);
}

void GameplayUIController::ToggleUndoButtonScaleEffect(bool value) {
    // The undo button's own object must carry the ButtonScaleEffect.
    auto& pulse = undoBtn->Object().Get<ButtonScaleEffect>();
    if (value) {
        pulse.StartScaleEffect();
    } else {
        pulse.StopScaleEffect();
    }
}

void GameplayUIController::ToggleColorSelectPanel(bool toggle) {
    ToggleUndoButtonInteractable(!toggle);
    // Woken before the fade, or there would be nothing to see fading in; when hiding, the object
    // stays active until settle runs.
    if (toggle) colorSelectPanel->SetActive(true);

    auto& group = colorSelectPanel->Get<CanvasGroup>();
    // Applies the final state at the end of the fade: touches are accepted and the object stays on
    // after a show, and both go off after a hide.
    const auto settle = [&group, toggle] {
        group.takesPointer = toggle;
        group.Object().SetActive(toggle);
    };
    group.takesPointer = false;
    // Ends a fade still under way. Otherwise a hide followed by a show within half a second could
    // finish later and switch the panel off again.
    StopTweens(group);
    FadeTo(group, toggle ? 1 : 0, SWATCH_FADE_SECONDS).OnComplete({group, settle});
}

void GameplayUIController::SetupColorSelect(std::span<const Color> colorList) {
    for (std::size_t slot = 0; slot < colorList.size(); ++slot) {
        // More colours than swatches throws out_of_range; with fewer, the remaining swatches keep
        // their old colour.
        colorSelectImages.at(slot)->color = colorList[slot];
    }
}

void GameplayUIController::ToggleConfirmColorFillBtn(bool toggle) {
    confirmColorFillBtn->Object().SetActive(toggle);
}

void GameplayUIController::SetupLevelName(std::string name) {
    levelName->SetText(std::move(name));
}

void GameplayUIController::ToggleDialoguePanel(bool value) {
    dialoguePanel->Object().SetActive(value);
}

void GameplayUIController::ShowDialoguePanel(std::string_view desc, Sprite pictureFullIcon) {
    // Uses the person picked in OnStart, so a call before that would show an empty one.
    dialoguePanel->ShowDialogue(desc, std::move(pictureFullIcon), randomAvatarPeople);
}

void GameplayUIController::InvokeEmotionText(Vec2 position, std::string_view /*contentText*/) {
    praiseWord->Show(position);
}

// The completion

void GameplayUIController::ToggleCanvasModeToCamera() {
    // The camera is set before the mode that draws through it.
    canvas->SetCamera(mainCamera);
    canvas->SetMode(CanvasMode::Camera);
    canvas->sortingLayer = SortingLayer::UI;
    canvas->sortingOrder = 0;
}

void GameplayUIController::ShowComplete() {
    completePanel->Show();
}

void GameplayUIController::ShowCompleteImmediately() {
    completePanel->ShowImmediately();
}

void GameplayUIController::ToggleCompletePanelButtons() {
    completePanel->ToggleAllButtons();
}

void GameplayUIController::ScalePicturePanel() {
    completePanel->ScaleUpPictureFrame();
}

}  // namespace huevella
