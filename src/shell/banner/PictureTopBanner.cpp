/*
 * On start the page lets its subclass pick a picture, keeps that picture's record and asks the
 * store for its texture, whose arrival enables the button. A click is logged and plays the button
 * sound, and the ad is shown from the sound's callback. The ad's outcome comes in through
 * OnAdSuccess or OnAdFailed. Success leads to OpenPicture, which works on the record kept since
 * the start.
 */
#include "shell/banner/PictureTopBanner.h"

#include "data/bundles/PictureAssetBundleController.h"
#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "engine/ui/Button.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupNoAds.h"

namespace huevella {

void PictureTopBanner::OnStart() {
    DataManager& store = DataManager::Instance();
    const int id = PickPictureId();
    // An id that the store has no cloud picture for is treated like 0. Returning here leaves
    // _selectedPicture null.
    if (id == 0 || !store.GetCloudPictureById(id)) {
        openNowBtn->SetInteractable(false);
        offer->SetActive(false);
        return;
    }
    _selectedPicture = store.GetSLPictureDataById(id);
    store.GetCurrentPictureTextureById(id, {*this, &PictureTopBanner::OnGetCurrentTextureSuccess},
                                       DataRegion::Main);
}

void PictureTopBanner::OnGetCurrentTextureSuccess(PictureKey, std::shared_ptr<Texture> texture) {
    // Without a texture the image and the button stay as they are.
    if (!texture || !_selectedPicture) return;
    // The record takes its share of the texture first, because the next line moves the pointer
    // away.
    _selectedPicture->currentTexture = texture;
    _pictureImage->sprite = Sprite{std::move(texture)};
    _pictureImage->preserveAspect = true;
    openNowBtn->SetInteractable(true);
}

// Needs a picture chosen by OnStart. The shared state is set before the bundle is requested, so it
// is in place however soon the bundle arrives.
void PictureTopBanner::OpenPicture() {
    GameData::isLoadNewLevel = true;
    GameData::CurrentPicture = _selectedPicture;
    _selectedPicture->SetIsUnlocked(true);
    GameData::playFrom = "Free_Ads_Pic_Top_Banner";
    PictureAssetBundleController::Instance->RequestAssetBundle(_selectedPicture);
}

void PictureTopBanner::OnAdFailed() {
    PopupNoAds::Setup().Show();
}

int FreeAdsPicTopBanner::PickPictureId() {
    return DataManager::Instance().GetRandomAdsPictureId();
}

void FreeAdsPicTopBanner::OnOpenNowClick() {
    GameAnalytics::LogClickTopBanner("free_ads_pic_top_banner");
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1,
                                    {*this, [this] { showRewardedController->Show(); }});
}

void FreeAdsPicTopBanner::OnAdSuccess(bool isSuccess) {
    // Without the reward the picture stays locked and the page goes on offering it.
    if (isSuccess) OpenPicture();
}

int FreeBonusPicTopBanner::PickPictureId() {
    return DataManager::Instance().GetRandomFreePictureId();
}

void FreeBonusPicTopBanner::OnColorNowClick() {
    GameAnalytics::LogClickTopBanner("free_bonus_pic_top_banner");
    // The callback runs even if the button's clip is missing, so the ad doesn't depend on the
    // sound.
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1,
                                    {*this, [this] { showInterstitialController->Show(); }});
}

}  // namespace huevella
