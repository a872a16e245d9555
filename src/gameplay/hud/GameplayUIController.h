#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/hud/AvatarPeopleData.h"

namespace huevella {

class Button;
class Camera;
class Canvas;
class CompletePanel;
class DialoguePanel;
class ParticleEffect;
class PraiseWord;
class ShowInterstitialController;
class ShowRewardedController;
class UiImage;
class UiRect;
class UiText;

/// The HUD: the two bars, the swatches, the dialogue and the praise word.
///
/// Most buttons are gated by an ad. Their `On...Clicked` only asks the gate to show; the scene
/// binds the gate's event to the action.
class GameplayUIController final : public Component {
public:
    static inline Handle<GameplayUIController> Instance;
    /// Of the bottom bar, above the banner.
    static constexpr float BOTTOM_BAR_HEIGHT = 324;

    Handle<Camera> mainCamera;
    Handle<Canvas> canvas;
    /// The room between the bars, in which the camera keeps the outlines.
    Handle<UiRect> gameplayFrame;
    Handle<UiRect> bottomRect;
    Handle<UiRect> topRect;
    Handle<UiText> levelName;
    /// Carries a `CanvasGroup`.
    Handle<SceneObject> colorSelectPanel;
    std::vector<Handle<UiImage>> colorSelectImages;
    Handle<Button> confirmColorFillBtn;
    Handle<PraiseWord> praiseWord;
    Handle<Button> undoBtn;
    Handle<DialoguePanel> dialoguePanel;
    Handle<CompletePanel> completePanel;
    /// Where the finished picture lands. It is measured 0.25 s after the panel is shown.
    Handle<UiRect> completeFrame;
    Handle<ParticleEffect> confettiEffect1;
    Handle<ParticleEffect> confettiEffect2;
    Handle<ShowRewardedController> skipShowRewardedController;
    Handle<ShowInterstitialController> undoShowInterstitialController;
    Handle<ShowInterstitialController> penShopShowInterstitialController;
    Handle<ShowInterstitialController> backHomeShowInterstitialController;
    Handle<ShowInterstitialController> onConfirmColorShowInterstitialController;
    AvatarPeopleData avatarPeopleData;
    /// The one who asks for this picture.
    AvatarPeople randomAvatarPeople;
    /// The least height of the bottom bar.
    float originalHeight = BOTTOM_BAR_HEIGHT;

    // Clicks

    void OnUndoButtonClicked();
    void OnConfirmColorButtonClick();
    void OnPenShopButtonClicked();
    void OnSettingsClicked();
    void OnSkipButtonClicked();
    /// Asks whether to leave the picture.
    void OnClickBackHome();
    /// The answer was yes.
    void OnClickConfirmBackHome();
    /// The completion panel's way home.
    void CompleteBackHomeClicked();
    /// For a control that only makes a sound.
    void SoundButtonClicked();

    // What follows a gate

    void OnConfirmColorFillClicked();
    void OpenPenShop();
    void SkipAdsShowSuccess(bool isSuccess);
    void SkipAdsFail();
    /// Saves the progress and loads the home screen.
    void BackHome();

    // For the play

    /// Makes the undo button interactable when there is something to undo.
    void UpdateUI();
    void ToggleUndoButtonInteractable(bool value);
    /// Starts or stops the undo button's pulse.
    void ToggleUndoButtonScaleEffect(bool value);
    /// Fades the swatches in or out. They take no touches while they fade.
    void ToggleColorSelectPanel(bool toggle);
    /// Gives the swatches their colours, in slot order.
    void SetupColorSelect(std::span<const Color> colorList);
    void ToggleConfirmColorFillBtn(bool toggle);
    void HideConfirmButton() { ToggleConfirmColorFillBtn(false); }
    void SetupLevelName(std::string name);
    void ToggleDialoguePanel(bool value);
    /// Fills the dialogue, whether it shows or not.
    void ShowDialoguePanel(std::string_view desc, Sprite pictureFullIcon);
    /// Lets a word of praise float up from a point in the world: a random one, not `contentText`.
    void InvokeEmotionText(Vec2 position, std::string_view contentText = {});
    void LogPicEnd();

    // For the completion

    /// Moves the canvas into the world, so that the finished picture can be drawn over it.
    void ToggleCanvasModeToCamera();
    void ShowComplete();
    void ShowCompleteImmediately();
    void ToggleCompletePanelButtons();
    void ScalePicturePanel();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void FitBottomBarToBanner();
    void LayOutGameplayFrame();
};

}  // namespace huevella
