#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/firebase/AnalyticsParameter.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// With whether the reward was earned.
using OnRewardedClosedEvent = Event<bool>;

/// Something that is paid for by watching a rewarded ad. Each `Show` ends in one of the events not
/// available, failed to show and closed.
class BaseShowRewardedController : public Component {
public:
    std::string _placement;
    Event<> _onRewardedAdsNotAvailable;
    Event<> _onRewardedAdsStart;
    Event<> _onRewardedAdsFailedToShow;
    OnRewardedClosedEvent _onRewardedAdsClosed;

    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    /// While another full-screen show is pending no ad is available.
    virtual void Show();

protected:
    virtual platform::AnalyticsParameters GetWillShowRewardedAdsExtrasParameters() const {
        return {};
    }
    virtual void InvokeOnRewardedAdsNotAvailable();
    virtual void InvokenOnRewardedAdsClosed(bool success);
    virtual void OnPreAdsShowing() = 0;
    virtual void OnPostAdsShowing() = 0;
    virtual void OnNoInternetConnection() = 0;

    void InvokeOnRewardedAdsStart() { _onRewardedAdsStart.Raise(); }
    void InvokeOnRewaredAdsFailedToShow();
    void LogWillShowRewarededAds(bool hasAds) const;
};

}  // namespace QuorvaneFoundation
