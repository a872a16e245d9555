#pragma once

#include <atomic>
#include <mutex>

#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"
#include "QuorvaneFoundation/Ads/PendingLoads.h"
#include "engine/async/Routine.h"
#include "platform/ads/IronSource.h"

namespace QuorvaneFoundation {

/// The main network: interstitials, rewarded videos and the plain banner. It has no other format.
class IronSourceAdsMediation final : public BaseAdsMediation {
public:
    std::string AdPlatform() const override { return "ironSource"; }
    void Init() override;

    void InitInterstitial() override {}
    bool IsInterstitialAvailable() const override { return _agent.isInterstitialReady(); }
    void LoadInterstitial() override;
    void ShowInterstitial(const std::string& placement) override;

    void InitRewardedAds() override {}
    bool IsRewardedAdsAvailable() const override { return _agent.isRewardedVideoAvailable(); }
    /// The network keeps a video loaded by itself.
    void LoadRewardedAds() override {}
    void ShowRewardedAds(const std::string& placement) override;

    void InitRewardedInterstitialAds() override {}
    /// The network has none of its own, so a rewarded video stands in.
    bool IsRewardedInterstitialAvailable() const override { return IsRewardedAdsAvailable(); }
    void LoadRewardedInterstitial() override {}
    /// Shows a rewarded video, and reports it as a rewarded interstitial.
    void ShowRewardedInterstitial(const std::string& placement) override;

    void InitAoa() override {}
    bool IsAoaAvailable() const override { return false; }
    void LoadAoa() override {}
    void ShowAoa(const std::string&) override {}

    void ShowBanner(BannerPosition position) override;
    void ShowBanner(BannerPosition position, bool) override { ShowBanner(position); }
    void HideBanner() override;
    void DestroyBanner() override;

    void ShowMrec(BannerPosition) override {}
    void HideMrec() override {}

private:
    void ListenToInterstitials();
    void ListenToRewardedVideos();
    void ShowRewardedVideo(const std::string& placement, bool asRewardedInterstitial);
    void LogImpression(const platform::IronSourceImpressionData& impression);
    void LoadBanner(BannerPosition position);
    static Routine LoadBannerNextFrame(Handle<IronSourceAdsMediation> self,
                                       BannerPosition position);
    void HandleBannerLoaded();

    platform::IronSource& _agent = platform::IronSource::Instance();
    PendingLoads _pendingActions;
    /// Whether the video last shown was asked for as a rewarded interstitial. Read on the network's
    /// thread, to tell whose its outcome is.
    std::atomic<bool> _isRewardedInterstitialShow = false;
    bool _isBannerLoaded = false;
    bool _isAdaptiveBanner = false;

    /// Keeps a late hide on the network's thread from undoing a show.
    std::recursive_mutex _bannerMutex;
    bool _isBannerShowing = false;
};

}  // namespace QuorvaneFoundation
