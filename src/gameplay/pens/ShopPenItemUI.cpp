/*
 * Shows one pen of the shop as unlocked, ready for an ad, or out of reach, worked out afresh from
 * the saved data at each update. A click on an unlocked pen takes the same path as a successful
 * ad, which stores the choice and moves the check mark here.
 */
#include "gameplay/pens/ShopPenItemUI.h"

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/pens/PopupShopPen.h"
#include "gameplay/play/GameplayController.h"
#include "services/ads/ShowRewardedController.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupNoAds.h"

namespace huevella {

void ShopPenItemUI::Setup(const PenData& pen, PopupShopPen& shop) {
    penData = pen;
    penID = pen.penID;
    popupShopPen = shop;
    Object().name = fmt::format("Pen{}", penID);
    UpdateUI();
}

void ShopPenItemUI::UpdateUI() {
    penImage->sprite = penData.penSprite;
    ToggleCheckIcon(GameData::CurrentPen() == penID);

    const bool locked = !GameData::GetPenUnlock(penID);
    const int required = penData.requirePicturesToUnlock;
    // With 10 pictures required, a locked pen is out of reach at 9 and ready at 10. An unlocked
    // one can be picked whatever the count.
    const bool outOfReach = locked && GameData::CompletedPicturesCount() < required;
    button->SetInteractable(!outOfReach);
    overlay->SetActive(outOfReach);
    if (outOfReach) {
        overlayText->SetText(fmt::format("Complete {} pictures", required));
    } else {
        adIcon->SetActive(locked);
    }
}

void ShopPenItemUI::ToggleCheckIcon(bool value) {
    checkIcon->SetActive(value);
}

void ShopPenItemUI::OnClick() {
    SoundManager::Instance->Vibrate();
    if (GameData::GetPenUnlock(penID)) {
        HandleAdSuccess(true);
    } else {
        showRewardedController->Show();
    }
}

void ShopPenItemUI::HandleAdSuccess(bool isSuccess) {
    if (!isSuccess) return;
    GameData::SetCurrentPen(penID);
    if (!GameData::GetPenUnlock(penID)) GameData::SetPenUnlock(penID);

    // The marks of all cells go first; the update below then restores this one, as its pen is now
    // the current one. The other order would leave none marked.
    popupShopPen->ToggleAllCheckIcon(false);
    if (GameplayController::Instance) {
        GameplayController::Instance->penController->ChangePenAppearance(penData);
    }
    UpdateUI();
}

void ShopPenItemUI::HandleAdFailed() {
    PopupNoAds::Setup().Show();
}

}  // namespace huevella
