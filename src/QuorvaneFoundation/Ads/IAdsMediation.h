#pragma once

#include <string>

#include "QuorvaneFoundation/Ads/BannerPosition.h"

namespace QuorvaneFoundation {

/// What can be asked of an ad network.
class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;

    /// Starts the network. Loads that come before it is ready are kept until it is.
    virtual void Init() = 0;

    virtual void InitInterstitial() = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual void InitRewardedAds() = 0;
    virtual bool IsRewardedAdsAvailable() const = 0;
    virtual void LoadRewardedAds() = 0;
    virtual void ShowRewardedAds(const std::string& placement) = 0;

    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;

    virtual void InitAoa() = 0;
    virtual void LoadAoa() = 0;
    virtual bool IsAoaAvailable() const = 0;
    virtual void ShowAoa(const std::string& placement) = 0;
};

}  // namespace QuorvaneFoundation
