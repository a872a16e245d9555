/*
 * Loads, shows and disposes of full-screen ads in four formats. All of them share one path over a
 * Slot, which holds the current ad and the notices to send: Load asks for an ad, Keep wires its
 * events and stores it, Show presents it, and EndShow empties the slot and reports the outcome.
 * Loads put in pendingActions wait until the callback given in Init marks it ready.
 */
#include "QuorvaneFoundation/Ads/AdmobAdsMediation.h"

#include "QuorvaneFoundation/Ads/FirebaseAdsRevenueLogger.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"

namespace QuorvaneFoundation {

using namespace platform;
using QuorvaneAppSettingsLoader::AppSettings;

void AdmobAdsMediation::Init() {
    MobileAds::Instance().Initialize({*this, [this] { pendingActions.MarkReady(); }});
}

void AdmobAdsMediation::LoadInterstitial() {
    pendingActions.RunWhenReady(
        [this] { Load(interstitialAd, AppSettings().AdmobInterstitialAdUnitId()); });
}

void AdmobAdsMediation::LoadRewardedAds() {
    // The old ad is given up only once the new request can go out, not while it waits.
    pendingActions.RunWhenReady([this] {
        Discard(rewardedAd);
        Load(rewardedAd, AppSettings().AdmobRewardedAdUnitId());
    });
}

void AdmobAdsMediation::LoadRewardedInterstitial() {
    Discard(rewardedInterstitialAd);
    Load(rewardedInterstitialAd, AppSettings().AdmobRewardedInterstitialAdUnitId());
}

void AdmobAdsMediation::LoadAoa() {
    pendingActions.RunWhenReady([this] { Load(_appOpenAd, AppSettings().AdmobAOAAdUnitId()); });
}

void AdmobAdsMediation::ShowInterstitial(const std::string& placement) {
    Show(interstitialAd, placement);
}

void AdmobAdsMediation::ShowRewardedAds(const std::string& placement) {
    Show(rewardedAd, placement, {*this, &Self::InvokeOnRewardedSuccess});
}

void AdmobAdsMediation::ShowRewardedInterstitial(const std::string& placement) {
    Show(rewardedInterstitialAd, placement, {*this, &Self::InvokeOnRewardedInterstitialSuccess});
}

void AdmobAdsMediation::ShowAoa(const std::string& placement) {
    Show(_appOpenAd, placement);
}

void AdmobAdsMediation::Load(Slot& slot, const std::string& adUnitId) {
    // A null ad means that the load failed. Otherwise the ad is kept before the loaded notice goes
    // out, so a listener can show it straight away.
    const auto onAnswer = [this, &slot](const std::shared_ptr<FullScreenAd>& ad) {
        if (ad) Keep(slot, ad);
        (this->*(ad ? slot.loaded : slot.loadFailed))();
    };
    MobileAds::Instance().Load(slot.format, adUnitId, AdRequest(), {*this, onAnswer});
}

void AdmobAdsMediation::Keep(Slot& slot, const std::shared_ptr<FullScreenAd>& ad) {
    // The handlers hold the ad by reference, since a shared pointer stored in the ad's own events
    // would keep it alive.
    FullScreenAd& kept = *ad;
    kept.OnAdFullScreenContentClosed.Add(*this, [&, this] { EndShow(slot, kept, slot.closed); });
    kept.OnAdFullScreenContentFailed.Add(*this,
                                         [&, this] { EndShow(slot, kept, slot.displayFailed); });
    kept.OnAdImpressionRecorded.Add(*this, slot.impression);
    kept.OnAdPaid.Add(*this, [&slot](const AdValue& adValue) {
        LogAdImpressionWithPlacement(adValue, slot.revenueName, slot.placement.Get());
    });
    // Last, because the main thread may show it from here on.
    slot.ad.Set(ad);
}

void AdmobAdsMediation::Show(Slot& slot, const std::string& placement, Callback<> onRewardEarned) {
    // Set before the ad is shown, because the paid event reads the placement from the slot.
    slot.placement.Set(placement);
    if (const auto ad = slot.ad.Get()) {
        ad->Show(std::move(onRewardEarned));
    } else {
        (this->*slot.displayFailed)();
    }
}

void AdmobAdsMediation::EndShow(Slot& slot, FullScreenAd& ad, Notice outcome) {
    // A rewarded interstitial reports before its ad is discarded. The other formats empty the slot
    // first, so a listener that checks it finds no spent ad.
    const bool reportsFirst = slot.format == AdFormat::RewardedInterstitial;
    if (reportsFirst) (this->*outcome)();
    // A later load may have put another ad in the slot, and that one is still good.
    if (slot.ad.Get().get() == &ad) Discard(slot);
    if (!reportsFirst) (this->*outcome)();
}

void AdmobAdsMediation::Discard(Slot& slot) {
    // Set hands back the ad it replaces, so the slot is empty before Destroy runs, and an empty
    // slot is left alone.
    if (const auto ad = slot.ad.Set(nullptr)) ad->Destroy();
}

// Must be static, as the paid handler calls it without capturing this.
void AdmobAdsMediation::LogAdImpressionWithPlacement(const AdValue& adValue,
                                                     const std::string& adFormat,
                                                     const std::string& placement) {
    FirebaseAdsRevenueLogger::LogAdmobRevenue(adValue, adFormat, placement);
}

void AdmobAdsMediation::AnnounceNoInterstitial() {
    // The name changes first, so that whoever hears of the failure reads the new one.
    _loadedInterstitialNetworkName.Set(QuorvaneConstants::AD_NETWORK_NAME_NONE);
    InvokeOnInterstitialLoadFailed();
}

void AdmobAdsMediation::AnnounceNoRewarded() {
    _loadedRewardedNetworkName.Set(QuorvaneConstants::AD_NETWORK_NAME_NONE);
    InvokeOnRewardedLoadFailed();
}

}  // namespace QuorvaneFoundation
