/*
 * Stands in where a network is required but no ads are to be served. Loads and shows return at
 * once without an answer, so callers must not wait for an event.
 */
#pragma once

#include <stdexcept>

#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"

namespace QuorvaneFoundation {

/// A network that never has an ad and never raises an event.
class DummyAdsMediation final : public BaseAdsMediation {
public:
    std::string AdPlatform() const override { return "dummy"; }
    void Init() override {}

    void InitInterstitial() override {}
    bool IsInterstitialAvailable() const override { return false; }
    // With neither a loaded nor a load-failed event, the controller's RetryWithBackOff is not set
    // off by this load.
    void LoadInterstitial() override {}
    // No closing or failure follows, so a show begun by the controller ends when FailIfUnanswered
    // gives up on it after UNANSWERED_SHOW_SECONDS.
    void ShowInterstitial(const std::string&) override {}

    void InitRewardedAds() override {}
    bool IsRewardedAdsAvailable() const override { return false; }
    void LoadRewardedAds() override {}
    void ShowRewardedAds(const std::string&) override {}

    void InitRewardedInterstitialAds() override {}
    bool IsRewardedInterstitialAvailable() const override { return false; }
    void LoadRewardedInterstitial() override {}
    void ShowRewardedInterstitial(const std::string&) override {}

    void InitAoa() override {}
    bool IsAoaAvailable() const override { return false; }
    void LoadAoa() override {}
    // Unlike the other shows this one throws, so check IsAoaAvailable first; it is false here.
    void ShowAoa(const std::string&) override {
        throw std::logic_error("The dummy network does not implement app-open ads");
    }

    void ShowBanner(BannerPosition) override {}
    void ShowBanner(BannerPosition, bool) override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowMrec(BannerPosition) override {}
    void HideMrec() override {}
};

}  // namespace QuorvaneFoundation
