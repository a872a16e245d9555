/*
 * Serves AdMob's ads through the BaseAdsMediation interface in two ways. A full-screen format is
 * one Slot, which ties the ad that is held to its placement and to the member functions that pass
 * its news on, so that one set of Load, Keep, Show and EndShow works on whichever slot it is
 * given. Banner and MREC are views that stay until they are hidden or replaced, and a timer renews
 * the banner. The network's thread reports into this object while the main thread drives it, so
 * the fields both touch are atomic or Locked and the rest belong to the main thread.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"
#include "QuorvaneFoundation/Ads/PendingLoads.h"
#include "engine/async/Timer.h"
#include "platform/ads/MobileAds.h"

namespace QuorvaneFoundation {

/// The second network. It has every format; the game takes its app-open ads and its banner, which
/// can be collapsible and is refreshed on a timer.
class AdmobAdsMediation final : public BaseAdsMediation {
public:
    std::string AdPlatform() const override { return QuorvaneConstants::AD_NETWORK_NAME_ADMOB; }
    void Init() override;

    void InitInterstitial() override {}
    // Available means that the slot holds an ad at this moment; the other three formats answer in
    // the same way.
    bool IsInterstitialAvailable() const override { return bool(interstitialAd.ad.Get()); }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;

    void InitRewardedAds() override {}
    bool IsRewardedAdsAvailable() const override { return bool(rewardedAd.ad.Get()); }
    void LoadRewardedAds() override;
    void ShowRewardedAds(const std::string& placement) override;

    void InitRewardedInterstitialAds() override {}
    bool IsRewardedInterstitialAvailable() const override {
        return bool(rewardedInterstitialAd.ad.Get());
    }
    void LoadRewardedInterstitial() override;
    void ShowRewardedInterstitial(const std::string& placement) override;

    void InitAoa() override {}
    bool IsAoaAvailable() const override { return bool(_appOpenAd.ad.Get()); }
    void LoadAoa() override;
    void ShowAoa(const std::string& placement) override;

    // Passing false goes through the public overload, so it also clears the remembered collapsible
    // wish, and later refreshes ask for a plain banner.
    void ShowBanner(BannerPosition position) override { ShowBanner(position, false); }
    void ShowBanner(BannerPosition position, bool showCollapsibleBanner) override;
    void HideBanner() override;
    void DestroyBanner() override;
    // Only raises a flag. A wait that is running goes on, but RefreshBanner does nothing when it
    // ends during the pause; ResumeBannerAutoRefresh then starts a new one.
    void PauseBannerAutoRefresh() override { _isAppPausing = true; }
    void ResumeBannerAutoRefresh() override;

    void ShowMrec(BannerPosition position) override;
    void HideMrec() override;

private:
    using Self = AdmobAdsMediation;
    using Notice = void (Self::*)();

    /// One full-screen format: the ad that is kept, and where its news goes.
    struct Slot {
        platform::AdFormat format;
        const char* revenueName;
        // Refers to the base class's own field, so the slot and the base read and write the same
        // placement.
        Locked<std::string>& placement;
        // All five have the same type and the slots below fill them by position, so two that are
        // swapped would still compile and send news to the wrong event.
        Notice loaded, loadFailed, impression, closed, displayFailed;
        Locked<std::shared_ptr<platform::FullScreenAd>> ad{};
    };

    /// Seconds after a load in which a new collapsible id does not reload the banner.
    static constexpr int MIN_TIME_BETWEEN_BANNER_REFRESH = 5;

    void Load(Slot& slot, const std::string& adUnitId);
    void Keep(Slot& slot, const std::shared_ptr<platform::FullScreenAd>& ad);
    void Show(Slot& slot, const std::string& placement, Callback<> onRewardEarned = {});
    void EndShow(Slot& slot, platform::FullScreenAd& ad, Notice outcome);
    static void Discard(Slot& slot);
    void AnnounceInterstitial() { InvokeOnInterstitialLoaded(AdPlatform()); }
    void AnnounceRewarded() { InvokeOnRewardedLoaded(AdPlatform()); }
    void AnnounceNoInterstitial();
    void AnnounceNoRewarded();

    void ShowBanner(BannerPosition position, bool showCollapsibleBanner, bool forceReload);
    void RenewCollapsibleIdIfDue(bool showCollapsibleBanner, bool forceReload);
    // An id is unsent from RenewCollapsibleIdIfDue until LoadBanner copies it into the second
    // field.
    bool HasUnsentCollapsibleId() const { return _currentCollapsibleUUID != _lastCollapsibleUUID; }
    void LoadBanner(BannerPosition position);
    void ListenToBanner();
    void AsyncRefreshBanner(std::int64_t waitSeconds);
    void RefreshBanner();
    void LoadMrec(BannerPosition position);
    static void LogAdImpressionWithPlacement(const platform::AdValue& adValue,
                                             const std::string& adFormat,
                                             const std::string& placement);
    void LogBannerRevenue(const platform::AdValue& adValue);

    PendingLoads pendingActions;
    Slot interstitialAd{platform::AdFormat::Interstitial,
                        "interstitial",
                        _currentInterPlacement,
                        &Self::AnnounceInterstitial,
                        &Self::AnnounceNoInterstitial,
                        &Self::LogInterShowSuccessEvent,
                        &Self::InvokeOnInterstitialClosed,
                        &Self::InvokeOnInterstitialDisplayFailed};
    Slot rewardedAd{platform::AdFormat::Rewarded,  "rewarded",
                    _currentRewardedPlacement,     &Self::AnnounceRewarded,
                    &Self::AnnounceNoRewarded,     &Self::LogRewardedShowSuccessEvent,
                    &Self::InvokeOnRewardedClosed, &Self::InvokeOnRewardedDisplayFailed};
    Slot rewardedInterstitialAd{platform::AdFormat::RewardedInterstitial,
                                "rewarded_interstitial",
                                _currentRewardedInterPlacement,
                                &Self::InvokeOnRewardedInterstitialLoaded,
                                &Self::InvokeOnRewardedInterstitialLoadFailed,
                                &Self::LogRewardedInterShowSuccessEvent,
                                &Self::InvokeOnRewardedInterstitialClosed,
                                &Self::InvokeOnRewardedInterstitialDisplayFailed};
    Slot _appOpenAd{platform::AdFormat::AppOpen,  "app_open",
                    _currentAoaPlacement,         &Self::InvokeOnAoaLoaded,
                    &Self::InvokeOnAoaLoadFailed, &Self::LogAoaShowSuccessEvent,
                    &Self::InvokeOnAoaClosed,     &Self::InvokeOnAoaDisplayFailed};

    // The network's thread writes these two. Times are Unix seconds.
    std::atomic<std::int64_t> _lastBannerLoaded = 0;
    Locked<Timer> _refreshWait;

    // Main thread only
    std::shared_ptr<platform::BannerView> bannerView, mrecBannerView;
    BannerPosition currentMrecPosition = BannerPosition::Top;
    // Says that a banner is wanted, not that one is visible: it is set before the load and stays
    // set while the load runs.
    bool _isBannerShowing = false;
    bool _isAppPausing = false;
    // The wish of the last public ShowBanner. A refresh leaves it alone and reads it to decide
    // about a new id.
    bool _currentShowCollapsible = false;
    /// Each id entitles one load to ask for a collapsible banner.
    std::string _currentCollapsibleUUID, _lastCollapsibleUUID;
    // Unix seconds of the last new id, or of the first show while nothing has been loaded.
    std::int64_t _lastCollapsibleTimestamp = 0;
    // Counts loads that were started, whether or not they filled.
    int _loadCount = 0;
};

}  // namespace QuorvaneFoundation
