#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/firebase/AnalyticsParameter.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// An action that an interstitial may precede. The action itself listens to `_onFinished`.
class BaseShowInterstitialController : public Component {
public:
    /// Raised once for each `Show`, whether or not an ad was shown.
    Event<> _onFinished;
    std::string _placement;
    /// Whether a short notice warns of the ad.
    bool _showAdBreakPanel = true;

    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    /// Shows an ad if the rules allow one and one is loaded. While another full-screen show is
    /// pending none is, and the call finishes at once.
    virtual void Show();
    void InvokeOnAdFinished();

protected:
    /// True when the last interstitial of any component is long enough ago.
    virtual bool ShouldShowInterstitial() const;
    virtual float AdBreakPopupShowTime() const { return 0.7f; }
    virtual std::int64_t MinShowIntervalInSeconds() const = 0;
    virtual void ShowAdBreakPanel();
    virtual void HideAdBreakPanel();
    virtual platform::AnalyticsParameters GetWillShowInterstitialAdsExtrasParameters() const {
        return {};
    }
    virtual void OnPreAdsShowing() = 0;
    virtual void OnPostAdsShowing() = 0;
    virtual void OnCannotShowAd() {}

    void OnDestroy() override;

private:
    static Routine ShowAfterAdBreak(Handle<BaseShowInterstitialController> self);
    void RequestAd();
    void FinishWithoutAd();
    void OnInterstitialFinished(bool success);
    void LogWillShow(bool hasAds) const;

    /// When the last interstitial was closed, in Unix seconds.
    static inline std::int64_t s_lastShown = 0;
    bool _isInAdBreak = false;
};

}  // namespace QuorvaneFoundation
