/*
 * Decides what stands between a tap and the opening of a picture. The tapped picture is kept in a
 * member, so that it is still at hand when an ad's result comes in through AdShowSuccess. Every
 * way of opening ends in RequestPicture.
 */
#include "shell/home/PictureInteractionController.h"

#include "data/bundles/PictureAssetBundleController.h"
#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "engine/core/Log.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupNoAds.h"

namespace huevella {

void PictureInteractionController::OnPictureClick(std::shared_ptr<SLPictureData> slPictureData) {
    SoundManager::Instance->Vibrate();
    picture = std::move(slPictureData);
    try {
        CheckAdsAndLoadPicture();
    } catch (const std::exception& error) {
        Log::Warning("Could not open the picture: {}", error.what());
    }
}

void PictureInteractionController::CheckAdsAndLoadPicture() {
    // From My Work the interstitial comes first, even for a locked picture; elsewhere only a
    // locked one needs the rewarded ad.
    if (GameData::currentGameUIScreen == GameUIScreen::MyWork) {
        showInterstitialController->Show();
    } else if (picture->Type() != PictureType::Ads || picture->IsUnlocked()) {
        RequestPicture();
    } else {
        showRewardedController->Show();
    }
}

void PictureInteractionController::RequestPicture() {
    GameData::CurrentPicture = picture;
    // The records hold weak references, so these are null once nothing keeps the textures alive.
    GameData::CurrentPictureCurrentTexture = picture->currentTexture.lock();
    GameData::CurrentPictureFullColorTexture = picture->fullColorTexture.lock();
    // From here on the picture passes the lock check without a rewarded ad.
    picture->SetIsUnlocked(true);
    PictureAssetBundleController::Instance->RequestAssetBundle(picture);
}

void PictureInteractionController::AdShowSuccess(bool isSuccess) {
    if (isSuccess) RequestPicture();
}

void PictureInteractionController::AdShowFailed() {
    PopupNoAds::Setup().Show();
}

}  // namespace huevella
