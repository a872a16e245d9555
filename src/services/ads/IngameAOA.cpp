/*
 * Shows an app-open ad when the game resumes and IsAdDue allows it. OnPause(true) stores the time
 * and whether such an ad is on screen; OnPause(false) weighs both against the configured absence
 * and other ads. OnCreate keeps the first instance and destroys the object of a later one.
 */
#include "services/ads/IngameAOA.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/util/DateTimeAdapter.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/ShowAOAController.h"
#include "services/config/RemoteConfigManager.h"

namespace huevella {

using QuorvaneFoundation::AdsMediationController;

constexpr std::int64_t REST_AFTER_AD_MILLISECONDS = 2000;

void IngameAOA::OnCreate() {
    if (Instance && Instance.Get() != this) {
        Instance->Object().Destroy();
    } else {
        Instance = *this;
    }
}

void IngameAOA::OnPause(bool pause) {
    if (pause) {
        startPauseGame = DateTimeAdapter::Instance().Now();
        pausedByAppOpenAd = AdsMediationController::Instance().IsAoaShowing();
    } else if (IsAdDue()) {
        showAppOpenController->ShowIfAvailable();
    }
}

bool IngameAOA::IsAdDue() const {
    const double secondsAway = ToSeconds(DateTimeAdapter::Instance().Now() - startPauseGame);
    // Both limits are strict: if 10 seconds are configured, an absence of exactly 10 shows
    // nothing.
    return !pausedByAppOpenAd &&
           secondsAway >
               RemoteConfigManager::GetDouble(RemoteConfigManager::SECONDS_SLEEP_SHOW_ADS) &&
           !AdsMediationController::IsFullscreenAdsShowing() &&
           AdsMediationController::MilisecondsFromLastFullscreenAdsShown() >
               REST_AFTER_AD_MILLISECONDS;
}

}  // namespace huevella
