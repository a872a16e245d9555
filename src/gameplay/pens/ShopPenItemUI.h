#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/pens/PenData.h"

namespace huevella {

class Button;
class PopupShopPen;
class ShowRewardedController;
class UiImage;
class UiText;

/// One pen in the shop. A tap selects it, after a rewarded ad while it is still locked.
class ShopPenItemUI final : public Component {
public:
    Handle<Button> button;
    Handle<UiImage> penImage;
    /// Marks the selected pen.
    Handle<SceneObject> checkIcon;
    /// Marks a pen that an ad would unlock.
    Handle<SceneObject> adIcon;
    /// Covers a pen that needs more completed pictures, and says how many.
    Handle<SceneObject> overlay;
    Handle<UiText> overlayText;
    Handle<ShowRewardedController> showRewardedController;

    void Setup(const PenData& pen, PopupShopPen& shop);
    void UpdateUI();
    void ToggleCheckIcon(bool value);

    void OnClick();
    /// When `isSuccess`, unlocks the pen and puts it into the player's hand.
    void HandleAdSuccess(bool isSuccess);
    void HandleAdFailed();

private:
    int penID = 0;
    Handle<PopupShopPen> popupShopPen;
    PenData penData;
};

}  // namespace huevella
