/*
 * Carries one request for an interstitial through to its finished event. Show tests for a pending
 * show, the interval and a loaded ad in that order, then requests the ad at once or after the
 * notice. Both ways meet in RequestAd, whose callback lands in OnInterstitialFinished.
 */
#include "QuorvaneFoundation/Ads/Impl/BaseShowInterstitialController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Ads/Impl/AdBreakPanel.h"
#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"
#include "QuorvaneFoundation/Util/UnixTime.h"

namespace QuorvaneFoundation {

void BaseShowInterstitialController::Show() {
    auto& ads = AdsMediationController::Instance();
    // The ad that is on its way keeps its own outcome, and this call gets one without an ad.
    if (ads.IsFullscreenShowPending()) return FinishWithoutAd();
    if (!ShouldShowInterstitial()) return FinishWithoutAd();
    if (!ads.IsInterstitialAvailable()) {
        LogWillShow(false);
        return FinishWithoutAd();
    }

    OnPreAdsShowing();
    LogWillShow(true);
    if (_showAdBreakPanel) {
        // On the controller, so that the break still ends when this object is deactivated.
        ads.StartRoutine(ShowAfterAdBreak(*this));
    } else {
        RequestAd();
    }
}

Routine BaseShowInterstitialController::ShowAfterAdBreak(
    Handle<BaseShowInterstitialController> self) {
    self->ShowAdBreakPanel();
    self->_isInAdBreak = true;
    // Reserved before the wait, so that another Show during the notice finds a show pending and
    // finishes without an ad.
    AdsMediationController::Instance().ReserveFullscreenShow(*self);
    co_await RealSeconds(self->AdBreakPopupShowTime());
    // If the object was destroyed during the wait, OnDestroy has already hidden the panel.
    if (!self) co_return;

    self->_isInAdBreak = false;
    self->RequestAd();
    self->HideAdBreakPanel();
}

void BaseShowInterstitialController::RequestAd() {
    AdsMediationController::Instance().ShowInterstitial(
        _placement, {*this, &BaseShowInterstitialController::OnInterstitialFinished});
}

void BaseShowInterstitialController::FinishWithoutAd() {
    // OnPostAdsShowing runs on this path too, without an OnPreAdsShowing before it.
    InvokeOnAdFinished();
    OnCannotShowAd();
}

void BaseShowInterstitialController::OnInterstitialFinished(bool success) {
    if (success) {
        // A failed show leaves the old time, so it does not hold back the next attempt.
        s_lastShown = UnixTime::NowSeconds();
    } else {
        OnCannotShowAd();
    }
    InvokeOnAdFinished();
}

void BaseShowInterstitialController::InvokeOnAdFinished() {
    _onFinished.Raise();
    OnPostAdsShowing();
}

bool BaseShowInterstitialController::ShouldShowInterstitial() const {
    // With an interval of 30 and a last ad at 1000, 1030 is refused and 1031 passes. The absolute
    // value lets a clock set back to 900 pass too, instead of blocking until it catches up.
    return std::abs(UnixTime::NowSeconds() - s_lastShown) > MinShowIntervalInSeconds();
}

void BaseShowInterstitialController::LogWillShow(bool hasAds) const {
    BuiltinAnalytics::LogWillShowInterstitialAds(
        hasAds, AdsMediationController::Instance().LoadedInterstitialNetwork(), _placement,
        GetWillShowInterstitialAdsExtrasParameters());
}

void BaseShowInterstitialController::ShowAdBreakPanel() {
    QVNAdBreakPanel::Show();
}

void BaseShowInterstitialController::HideAdBreakPanel() {
    QVNAdBreakPanel::Hide();
}

void BaseShowInterstitialController::OnDestroy() {
    if (_isInAdBreak) HideAdBreakPanel();
}

}  // namespace QuorvaneFoundation
