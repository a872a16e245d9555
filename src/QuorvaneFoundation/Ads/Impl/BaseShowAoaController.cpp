/*
 * Decides whether an app-open ad may take the screen now, and ends each attempt in the closed
 * event, either through the mediation's callback or at once.
 */
#include "QuorvaneFoundation/Ads/Impl/BaseShowAoaController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"

namespace QuorvaneFoundation {

constexpr std::int64_t REST_AFTER_AD_MILLISECONDS = 2000;

void BaseShowAoaController::ShowIfAvailable() {
    auto& ads = AdsMediationController::Instance();
    const bool isScreenFree =
        !ads.IsFullscreenShowPending() && !ads.IsAoaShowing() &&
        std::abs(ads.MilisecondsFromLastFullscreenAdsShown()) >= REST_AFTER_AD_MILLISECONDS;

    if (ShouldShowAoa() && isScreenFree) {
        // Will-show is logged even when no ad is loaded, but a moment ruled out above logs
        // nothing.
        const bool hasAds = ads.IsAoaAvailable();
        BuiltinAnalytics::LogWillShowAoa(hasAds, ads.LoadedAoaNetwork(), _placement);
        if (hasAds) {
            ads.ShowAoa(_placement, {*this, &BaseShowAoaController::InvokeOnAdClosed});
            return;
        }
    }
    InvokeOnAdClosed();
}

}  // namespace QuorvaneFoundation
