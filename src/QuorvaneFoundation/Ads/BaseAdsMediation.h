#pragma once

#include <atomic>
#include <string>

#include "QuorvaneFoundation/Ads/IAdsMediation.h"
#include "QuorvaneFoundation/Common/Locked.h"
#include "QuorvaneFoundation/QuorvaneConstants.h"
#include "engine/core/Event.h"
#include "platform/firebase/AnalyticsParameter.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// One ad network, as the controller drives it. Every show of a full-screen ad ends in exactly one
/// closed or display-failed event. Events are raised on whatever thread the network answers on, and
/// that thread may load again; showing and hiding belong to the main thread.
class BaseAdsMediation : public Owner, public IAdsMediation {
public:
    /// The network's name in analytics.
    virtual std::string AdPlatform() const = 0;

    virtual void InitRewardedInterstitialAds() = 0;
    virtual bool IsRewardedInterstitialAvailable() const = 0;
    virtual void LoadRewardedInterstitial() = 0;
    virtual void ShowRewardedInterstitial(const std::string& placement) = 0;

    using IAdsMediation::ShowBanner;
    virtual void ShowBanner(BannerPosition position, bool showCollapsibleBanner) = 0;
    virtual void DestroyBanner() = 0;
    virtual void PauseBannerAutoRefresh() {}
    virtual void ResumeBannerAutoRefresh() {}

    virtual void ShowMrec(BannerPosition position) = 0;
    virtual void HideMrec() = 0;

    BannerPosition CurrentBannerPosition() const { return _currentBannerPosition; }
    float BannerHeightInPixels() const { return _bannerHeightInPixels; }
    float MrecHeightInPixels() const { return _mrecHeightInPixels; }
    std::string LoadedInterstitialNetworkName() const { return _loadedInterstitialNetworkName.Get(); }
    std::string LoadedRewardedNetworkName() const { return _loadedRewardedNetworkName.Get(); }

    /// With the name of the network that filled the request.
    Event<const std::string&> OnInterstitialLoaded, OnRewardedLoaded;
    Event<> OnInterstitialLoadFailed, OnInterstitialClosed, OnInterstitialDisplayFailed;
    Event<> OnRewardedLoadFailed, OnRewardedClosed, OnRewardedDisplayFailed, OnRewardedSuccess;
    Event<> OnRewardedInterstitialLoaded, OnRewardedInterstitialLoadFailed;
    Event<> OnRewardedInterstitialClosed, OnRewardedInterstitialDisplayFailed;
    Event<> OnRewardedInterstitialSuccess;
    Event<> OnBannerLoaded, OnBannerLoadFailed;
    Event<> OnMrecLoaded, OnMrecLoadFailed;
    Event<> OnAoaLoaded, OnAoaLoadFailed, OnAoaClosed, OnAoaDisplayFailed;

protected:
    /// Ad sizes are given in units of which 160 make an inch.
    static constexpr float BANNER_HEIGHT_UNITS = 50;
    static constexpr float MREC_HEIGHT_UNITS = 250;
    static float ToPixels(float units);

    BaseAdsMediation() = default;

    void InvokeOnInterstitialLoaded(const std::string& network) { OnInterstitialLoaded.Raise(network); }
    void InvokeOnRewardedLoaded(const std::string& network) { OnRewardedLoaded.Raise(network); }
    void InvokeOnInterstitialLoadFailed() { OnInterstitialLoadFailed.Raise(); }
    void InvokeOnInterstitialClosed() { OnInterstitialClosed.Raise(); }
    void InvokeOnInterstitialDisplayFailed() { OnInterstitialDisplayFailed.Raise(); }
    void InvokeOnRewardedLoadFailed() { OnRewardedLoadFailed.Raise(); }
    void InvokeOnRewardedClosed() { OnRewardedClosed.Raise(); }
    void InvokeOnRewardedDisplayFailed() { OnRewardedDisplayFailed.Raise(); }
    void InvokeOnRewardedSuccess() { OnRewardedSuccess.Raise(); }
    void InvokeOnRewardedInterstitialLoaded() { OnRewardedInterstitialLoaded.Raise(); }
    void InvokeOnRewardedInterstitialLoadFailed() { OnRewardedInterstitialLoadFailed.Raise(); }
    void InvokeOnRewardedInterstitialClosed() { OnRewardedInterstitialClosed.Raise(); }
    void InvokeOnRewardedInterstitialDisplayFailed() { OnRewardedInterstitialDisplayFailed.Raise(); }
    void InvokeOnRewardedInterstitialSuccess() { OnRewardedInterstitialSuccess.Raise(); }
    void InvokeOnBannerLoaded() { OnBannerLoaded.Raise(); }
    void InvokeOnBannerLoadFailed() { OnBannerLoadFailed.Raise(); }
    void InvokeOnMrecLoaded() { OnMrecLoaded.Raise(); }
    void InvokeOnMrecLoadFailed() { OnMrecLoadFailed.Raise(); }
    void InvokeOnAoaLoaded() { OnAoaLoaded.Raise(); }
    void InvokeOnAoaLoadFailed() { OnAoaLoadFailed.Raise(); }
    void InvokeOnAoaClosed() { OnAoaClosed.Raise(); }
    void InvokeOnAoaDisplayFailed() { OnAoaDisplayFailed.Raise(); }

    void LogBannerShowSuccessEvent();
    void LogCollapsibleBannerShowSuccessEvent();
    void LogMrecShowSuccessEvent();
    void LogInterShowSuccessEvent();
    void LogRewardedShowSuccessEvent();
    void LogRewardedInterShowSuccessEvent();
    void LogAoaShowSuccessEvent();
    platform::AnalyticsParameters GatherAdShowParameters(const std::string& placement) const;

    BannerPosition _currentBannerPosition = BannerPosition::Top;
    const std::string _currentBannerPlacement = "default_banner";
    const std::string _currentMrecPlacement = "default_mrec";
    Locked<std::string> _currentAoaPlacement;
    Locked<std::string> _currentInterPlacement;
    Locked<std::string> _currentRewardedPlacement;
    Locked<std::string> _currentRewardedInterPlacement;
    std::atomic<float> _bannerHeightInPixels = ToPixels(BANNER_HEIGHT_UNITS);
    std::atomic<float> _mrecHeightInPixels = ToPixels(MREC_HEIGHT_UNITS);
    Locked<std::string> _loadedInterstitialNetworkName{QuorvaneConstants::AD_NETWORK_NAME_NONE};
    Locked<std::string> _loadedRewardedNetworkName{QuorvaneConstants::AD_NETWORK_NAME_NONE};
};

}  // namespace QuorvaneFoundation
