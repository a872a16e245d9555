/*
 * Runs one request for a rewarded ad and reports its outcome through events. Show settles the
 * cases without an ad itself; otherwise the mediation calls back with a failure or a close.
 */
#include "QuorvaneFoundation/Ads/Impl/BaseShowRewardedController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"
#include "engine/runtime/Application.h"

namespace QuorvaneFoundation {

void BaseShowRewardedController::Show() {
    auto& ads = AdsMediationController::Instance();
    if (ads.IsFullscreenShowPending()) return InvokeOnRewardedAdsNotAvailable();

    const bool hasAds = ads.IsRewardedAvailable();
    // Tested before availability, so a video that is already loaded is not shown offline, though
    // the log still says it was there.
    if (!Application::IsNetworkReachable()) {
        InvokeOnRewardedAdsNotAvailable();
        LogWillShowRewarededAds(hasAds);
        OnNoInternetConnection();
    } else if (!hasAds) {
        LogWillShowRewarededAds(false);
        InvokeOnRewardedAdsNotAvailable();
    } else {
        OnPreAdsShowing();
        // Raised before the ad is requested, so that listeners hear of the start before either
        // outcome.
        InvokeOnRewardedAdsStart();
        LogWillShowRewarededAds(true);
        ads.ShowRewardedAds(_placement,
                            {*this, &BaseShowRewardedController::InvokeOnRewaredAdsFailedToShow},
                            {*this, &BaseShowRewardedController::InvokenOnRewardedAdsClosed});
    }
}

void BaseShowRewardedController::InvokeOnRewardedAdsNotAvailable() {
    _onRewardedAdsNotAvailable.Raise();
    // Also reached when OnPreAdsShowing has not run, so overrides must bear a call without its
    // counterpart.
    OnPostAdsShowing();
}

void BaseShowRewardedController::InvokenOnRewardedAdsClosed(bool success) {
    _onRewardedAdsClosed.Raise(success);
    OnPostAdsShowing();
}

void BaseShowRewardedController::InvokeOnRewaredAdsFailedToShow() {
    _onRewardedAdsFailedToShow.Raise();
    OnPostAdsShowing();
}

void BaseShowRewardedController::LogWillShowRewarededAds(bool hasAds) const {
    BuiltinAnalytics::LogWillShowRewardedAds(
        hasAds, AdsMediationController::Instance().LoadedRewardedNetwork(), _placement,
        GetWillShowRewardedAdsExtrasParameters());
}

}  // namespace QuorvaneFoundation
