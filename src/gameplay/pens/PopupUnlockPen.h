#pragma once

#include "gameplay/pens/PenData.h"
#include "shell/popups/BaseBox.h"

namespace huevella {

class Button;
class ShowRewardedController;
class UiImage;
class UiRect;
class UiText;

/// Celebrates a pen that has become ready, and offers it for a rewarded ad. The completion of the
/// picture waits until this closes.
class PopupUnlockPen final : public BaseBox {
public:
    static constexpr const char* TEMPLATE_PATH = "Popup/PopupUnlockPen";
    static PopupUnlockPen& Setup(const PenData& penData);

    Handle<UiRect> titleRect;
    Handle<UiRect> bottomRect;
    /// Fills up over `penImageBackground`, the pen's silhouette.
    Handle<UiImage> penImage;
    Handle<UiImage> penImageBackground;
    Handle<UiRect> penRect;
    Handle<UiImage> fill;
    Handle<UiText> percentText;
    /// Carries a `CanvasGroup`.
    Handle<Button> noThanksBtn;
    Handle<Button> unlockBtn;
    Handle<ShowRewardedController> unlockShowRewardedController;
    /// The height of the bottom bar without a banner.
    float originalHeight = 450;

    void OnNoThankButtonClicked();
    void OnUnlockButtonClicked();
    /// When `isSuccess`, the pen is unlocked and becomes that of the next picture.
    void HandleAdSuccess(bool isSuccess);
    /// The offer simply stays open.
    void HandleAdFailed() {}
    void CloseAndDestroy() override;

    // Keeping the buttons clear of the banner

    void UpdateUIByBannerHeight();
    void OnBannerHeightChange() { UpdateUIByBannerHeight(); }
    /// Makes `rect` higher by `value`, the banner's height in canvas units.
    void SetLowYAnchorOfRect(UiRect& rect, float value) const;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void PresentPen();
    void PresentButtons();

    static inline Handle<PopupUnlockPen> _instance;
    PenData penData;
};

}  // namespace huevella
