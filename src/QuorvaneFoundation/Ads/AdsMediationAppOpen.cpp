// The controller's app-open ads and the consent flow.

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"
#include "QuorvaneFoundation/Common/QVNMainThreadDispatcher.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/IronSource.h"

namespace QuorvaneFoundation {

using platform::ConsentPlatform;

// Counted in frame time by LoadAoaWhenConfigured, on top of the wait for the ad ids.
constexpr float REMOTE_CONFIG_WAIT_SECONDS = 5;

// Both networks share the one _aoa state, so their failures lengthen the same delay and a load by
// either resets it. Only the handling of failed loads differs: AdMob's counts while its app-open
// ads are enabled.
void AdsMediationController::ListenToAoa() {
    for (BaseAdsMediation* source : {adsMediation.get(), _admobMediation.get()}) {
        // The raw pointer stays valid because the controller owns both networks for its whole
        // life.
        source->OnAoaLoaded.Add(*this, [this, source] { OnAoaLoaded(*source); });
        source->OnAoaClosed.Add(*this, &Self::OnAoaEnded);
        source->OnAoaDisplayFailed.Add(*this, &Self::OnAoaEnded);
    }
    adsMediation->OnAoaLoadFailed.Add(*this, [this] { RetryWithBackOff(_aoa, &Self::LoadAoa); });
    _admobMediation->OnAoaLoadFailed.Add(*this, &Self::OnAdmobAoaLoadFailed);
}

void AdsMediationController::InitAoa() {
    StartRoutine(AfterIdsAreSettled([this] {
        adsMediation->InitAoa();
        _admobMediation->InitAoa();
        StartRoutine(LoadAoaWhenConfigured());
    }));
}

Routine AdsMediationController::LoadAoaWhenConfigured() {
    float waited = 0;
    // Ends with the configuration or after about 5 seconds, and the load goes ahead in either
    // case.
    while (!FirebaseManager::Instance().IsRemoteConfigFetched() &&
           waited <= REMOTE_CONFIG_WAIT_SECONDS) {
        co_await NextFrame();
        waited += Clock::DeltaSeconds();
    }
    LoadAoa();
}

// WatchAvailability does not look after app-open ads, so further loads depend on the retry after a
// failure and on the end of a show.
void AdsMediationController::LoadAoa() {
    adsMediation->LoadAoa();
    if (QVNData::AdmobAoaEnabled() && !_admobMediation->IsAoaAvailable()) {
        _admobMediation->LoadAoa();
    }
}

bool AdsMediationController::IsAoaAvailable() const {
    return adsMediation->IsAoaAvailable() || _admobMediation->IsAoaAvailable();
}

std::string AdsMediationController::LoadedAoaNetwork() const {
    // Read once, so that the test and the call use the same pointer even if the other network
    // loads in between. It names the network that loaded last, whereas ShowAoa tries the main
    // network first.
    const BaseAdsMediation* source = _loadedAoaSource;
    return source ? source->AdPlatform() : QuorvaneConstants::AD_NETWORK_NAME_NONE;
}

bool AdsMediationController::LastAoaLoadFailed() const {
    return QVNData::AdmobAoaEnabled() && _lastAdmobAoaLoadFailed;
}

void AdsMediationController::ShowAoa(const std::string& placement, Callback<> finishedCallback) {
    _onAoaFinished = std::move(finishedCallback);
    for (BaseAdsMediation* source : {adsMediation.get(), _admobMediation.get()}) {
        if (!source->IsAoaAvailable()) continue;
        // Raised before the show, because a failure reported at once on the main thread runs
        // OnAoaEnded inside the call, and the flag would then stay up.
        _isAoaShowing = true;
        source->ShowAoa(placement);
        return;
    }
}

void AdsMediationController::OnAoaLoaded(const BaseAdsMediation& source) {
    _aoa.MarkLoaded();
    _loadedAoaSource = &source;
}

void AdsMediationController::OnAdmobAoaLoadFailed() {
    if (!QVNData::AdmobAoaEnabled()) return;
    _lastAdmobAoaLoadFailed = true;
    RetryWithBackOff(_aoa, &Self::LoadAoa);
}

// A closed ad and one that failed to display end alike; the callback is not told which it was.
void AdsMediationController::OnAoaEnded() {
    RunOnMainThread([this] {
        // Lowered before the callback, which may begin another show and raise it again.
        _isAoaShowing = false;
        Report(_onAoaFinished);
        LoadAoa();
    });
}

void AdsMediationController::StartConsentProgress(Callback<> onConsentFinished) {
    _onConsentFinished = onConsentFinished;
    // With nothing to ask, the callback runs inside this call; otherwise it waits for
    // FinishConsent.
    if (QVNData::PopupConsentShowed() || !QVNData::EligibleToShowAds()) {
        onConsentFinished();
        return;
    }
    ConsentPlatform::Instance().Update({.TagForUnderAgeOfConsent = false},
                                       {*this, &Self::OnConsentUpdated});
}

void AdsMediationController::OnConsentUpdated(const ConsentPlatform::Error& error) {
    // An error ends the flow without a form. Without one, the form's own outcome arrives at
    // FinishConsent.
    if (error) {
        FinishConsent(error);
    } else {
        ConsentPlatform::Instance().LoadAndShowConsentFormIfRequired({*this, &Self::FinishConsent});
    }
}

void AdsMediationController::PassConsentToIronSource() {
    // With no answer, IronSource is told nothing, which is not the same as a refusal.
    if (const auto answer = ConsentPlatform::Instance().Answer()) {
        platform::IronSource::Instance().setConsent(*answer);
    }
}

void AdsMediationController::FinishConsent(const ConsentPlatform::Error& error) {
    // An error leaves PopupConsentShowed as it was, so a later StartConsentProgress can ask again.
    // The callback is reported in both cases, so the app is not held up.
    if (error) {
        Log::Error("{}", *error);
    } else {
        _dispatcher->Enqueue({*this, [] {
                                  QVNData::SetPopupConsentShowed(true);
                                  PassConsentToIronSource();
                              }});
    }
    RunOnMainThread([this] { Report(_onConsentFinished); });
}

}  // namespace QuorvaneFoundation
