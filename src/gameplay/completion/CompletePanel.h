#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace huevella {

class Button;
class CanvasGroup;
class ShowInterstitialController;
class SLPictureData;
class Texture;
class UiImage;
class UiRect;
class UiText;
struct PictureKey;

/// The screen after a picture: praise, the progress towards the next pen, and the ways on.
class CompletePanel final : public Component {
public:
    CompletePanel();

    std::shared_ptr<Texture> logoTexture;
    /// The share image of a picture that was already completed.
    std::shared_ptr<Texture> combinedTexture;
    Handle<UiText> percentageTMP;
    Handle<UiImage> penPercentageFill;
    Handle<UiRect> picturePanel;
    /// Slides to anchored Y 0.
    Handle<UiRect> topPanel;
    Handle<UiRect> bottomRect;
    Handle<Button> nextBtn;
    Handle<Button> homeBtn;
    Handle<Button> replayBtn;
    /// Shows the snapshot of a picture that was already completed.
    Handle<UiImage> completeImage;
    Handle<SceneObject> progressObj;
    Handle<UiImage> penImage;
    Handle<UiImage> avatarIconImage;
    Handle<UiText> peopleNameTMP;
    Handle<UiText> completeEmotionTMP;
    Handle<CanvasGroup> buttonsCanvasGroup;
    Handle<CanvasGroup> completeCanvasGroup;
    Handle<ShowInterstitialController> replayShowInterstitialController;
    Handle<ShowInterstitialController> nextShowInterstitialController;
    std::vector<std::string> completeEmotionContentList;
    std::vector<std::string> completeEmotionContentList_Food;
    /// What Next would open.
    std::shared_ptr<SLPictureData> nextPicture;
    /// The least height of the bottom bar.
    float originalHeight = 200;
    /// Seconds for each character of the praise.
    float typingSpeed = 0.08f;

    /// Fades in. After a first completion Home, Replay and Next wait for `ToggleAllButtons`.
    void Show();
    /// For a picture that was already completed: shows its snapshot in the frame.
    void ShowImmediately();
    /// Shows the snapshot and makes the share image. Without a texture the frame stays empty.
    void OnGetFullColorTextureSuccess(PictureKey key, std::shared_ptr<Texture> texture);
    /// Makes Home, Replay and Next interactable, and suggests a picture anew.
    void ToggleAllButtons();
    /// Picks `nextPicture`, and hides Next when there is none.
    void CheckRandomPicture();

    /// Picks a praise and types it out.
    void PlayTypingEffect();
    /// Shows that many characters of the praise.
    void SetTextProgress(int progress);
    void ScaleUpPictureFrame();

    // Clicks, and what follows their interstitials

    void OnReplayBtnClicked();
    void OnReplayInterstitialClosed();
    void OnNextBtnClicked();
    void OnNextInterstitialClosed();
    void OnShareBtnClicked();
    void OnSaveBtnClicked();

    // Keeping the buttons clear of the banner

    void UpdateUIByBannerHeight();
    void OnBannerHeightChange() { UpdateUIByBannerHeight(); }
    /// Makes `rect` high enough for a banner of `value` canvas units.
    void SetLowYAnchorOfRect(UiRect& rect, float value) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButtonsInteractable(bool value);
    void ShowAvatar();
    void ShowPenProgress();
    Routine AppearWithSnapshot();

    std::string targetEmotionContent;
    bool hasAppeared = false;
    /// The picture was completed when it was opened.
    bool isFinishedBefore = false;
};

}  // namespace huevella
