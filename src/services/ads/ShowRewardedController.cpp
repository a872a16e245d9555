/*
 * Starts the base rewarded flow, supplies the picture's id for its analytics, and puts up a popup
 * when there is no connection.
 */
#include "services/ads/ShowRewardedController.h"

#include "data/records/SLPictureData.h"
#include "shell/popups/PopupNoInternet.h"

namespace huevella {

void ShowRewardedController::Show() {
    MusicBreak::MarkPosition();
    BaseShowRewardedController::Show();
}

void ShowRewardedController::Show(std::shared_ptr<SLPictureData> picture) {
    currentPicture = std::move(picture);
    BaseShowRewardedController::Show();
}

platform::AnalyticsParameters ShowRewardedController::GetWillShowRewardedAdsExtrasParameters()
    const {
    // An ad shown before any picture was given is reported with the id 0.
    return {{"pic_id", currentPicture ? currentPicture->Id() : 0}};
}

void ShowRewardedController::OnNoInternetConnection() {
    PopupNoInternet::Setup().Show();
}

}  // namespace huevella
