#pragma once

#include <memory>

#include "QuorvaneFoundation/Ads/Impl/BaseShowRewardedController.h"
#include "services/ads/MusicBreak.h"

namespace huevella {

class SLPictureData;

using OnRewardedClosedEvent = QuorvaneFoundation::OnRewardedClosedEvent;

/// The game's rewarded ad: the music rests while one shows, and offline a popup says why none does.
class ShowRewardedController : public QuorvaneFoundation::BaseShowRewardedController {
public:
    void Show() override;
    /// Shows an ad that analytics puts down to `picture`.
    void Show(std::shared_ptr<SLPictureData> picture);

protected:
    platform::AnalyticsParameters GetWillShowRewardedAdsExtrasParameters() const override;
    void OnPreAdsShowing() override { music.Begin(); }
    void OnPostAdsShowing() override { music.End(); }
    void OnNoInternetConnection() override;
    void OnDestroy() override { music.End(); }

private:
    std::shared_ptr<SLPictureData> currentPicture;
    MusicBreak music;
};

}  // namespace huevella
