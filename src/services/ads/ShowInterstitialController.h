#pragma once

#include "QuorvaneFoundation/Ads/Impl/BaseShowInterstitialController.h"
#include "services/ads/MusicBreak.h"

namespace huevella {

/// The game's interstitial: none soon after start-up, and the music rests while one shows.
class ShowInterstitialController : public QuorvaneFoundation::BaseShowInterstitialController {
public:
    void Show() override;

protected:
    bool ShouldShowInterstitial() const override;
    std::int64_t MinShowIntervalInSeconds() const override;
    void ShowAdBreakPanel() override;
    void HideAdBreakPanel() override;
    void OnPreAdsShowing() override { music.Begin(); }
    void OnPostAdsShowing() override { music.End(); }
    void OnDestroy() override;

private:
    MusicBreak music;
};

}  // namespace huevella
