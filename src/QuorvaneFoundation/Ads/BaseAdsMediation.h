/*
 * Gives the ad networks a common base of calls to fulfil, events to answer with and state to
 * share. The controller calls the public methods and listens to the events; a subclass does the
 * work and answers through the protected InvokeOn methods. Logging is separate from the events, so
 * a subclass calls the Log methods itself. Values that a network's thread may touch while the main
 * thread reads them are atomic or Locked.
 */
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
    // This overload would hide the one-argument ShowBanner of IAdsMediation, so the using
    // declaration above brings that one back.
    virtual void ShowBanner(BannerPosition position, bool showCollapsibleBanner) = 0;
    virtual void DestroyBanner() = 0;
    // Empty rather than pure, so a network with nothing to pause or resume needs no override.
    virtual void PauseBannerAutoRefresh() {}
    virtual void ResumeBannerAutoRefresh() {}

    virtual void ShowMrec(BannerPosition position) = 0;
    virtual void HideMrec() = 0;

    BannerPosition CurrentBannerPosition() const { return _currentBannerPosition; }
    // Usable before any banner has loaded, as the field starts with the standard height.
    float BannerHeightInPixels() const { return _bannerHeightInPixels; }
    float MrecHeightInPixels() const { return _mrecHeightInPixels; }
    // Returned by value, so the caller's string stays as it is when the network stores another
    // name.
    std::string LoadedInterstitialNetworkName() const {
        return _loadedInterstitialNetworkName.Get();
    }
    std::string LoadedRewardedNetworkName() const { return _loadedRewardedNetworkName.Get(); }

    /// With the name of the network that filled the request.
    Event<const std::string&> OnInterstitialLoaded, OnRewardedLoaded;
    Event<> OnInterstitialLoadFailed, OnInterstitialClosed, OnInterstitialDisplayFailed;
    // Success stands for the reward and does not end the show; the closing still has to come. The
    // controller waits one frame after the closing for a reward that has not come yet, so a later
    // one misses the result.
    Event<> OnRewardedLoadFailed, OnRewardedClosed, OnRewardedDisplayFailed, OnRewardedSuccess;
    // The controller hears these two from _admobMediation alone, but the closing, failure and
    // success of the format from adsMediation as well.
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

    // Args is deduced from the event alone. Without type_identity_t, a std::string passed to an
    // Event<const std::string&> would yield two different types for the same parameter, and the
    // call would not compile.
    template <class... Args>
    static void InvokeEvent(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        event.Raise(args...);
    }

    // Passes the name on without storing it. A network sets _loadedInterstitialNetworkName itself,
    // before this call if listeners are to read the new name from the getter.
    void InvokeOnInterstitialLoaded(const std::string& network) {
        InvokeEvent(OnInterstitialLoaded, network);
    }
    void InvokeOnRewardedLoaded(const std::string& network) {
        InvokeEvent(OnRewardedLoaded, network);
    }
    void InvokeOnInterstitialLoadFailed() { InvokeEvent(OnInterstitialLoadFailed); }
    // Raise either this or the display failure for a show, not both. The controller's TakeAnswer
    // ignores a second answer while no show is waiting, but once the next show of the format has
    // begun, it would end that one.
    void InvokeOnInterstitialClosed() { InvokeEvent(OnInterstitialClosed); }
    void InvokeOnInterstitialDisplayFailed() { InvokeEvent(OnInterstitialDisplayFailed); }
    void InvokeOnRewardedLoadFailed() { InvokeEvent(OnRewardedLoadFailed); }
    void InvokeOnRewardedClosed() { InvokeEvent(OnRewardedClosed); }
    void InvokeOnRewardedDisplayFailed() { InvokeEvent(OnRewardedDisplayFailed); }
    // Best raised before the closing, as ReportReward then reports the reward without waiting a
    // frame.
    void InvokeOnRewardedSuccess() { InvokeEvent(OnRewardedSuccess); }
    void InvokeOnRewardedInterstitialLoaded() { InvokeEvent(OnRewardedInterstitialLoaded); }
    void InvokeOnRewardedInterstitialLoadFailed() { InvokeEvent(OnRewardedInterstitialLoadFailed); }
    void InvokeOnRewardedInterstitialClosed() { InvokeEvent(OnRewardedInterstitialClosed); }
    void InvokeOnRewardedInterstitialDisplayFailed() {
        InvokeEvent(OnRewardedInterstitialDisplayFailed);
    }
    void InvokeOnRewardedInterstitialSuccess() { InvokeEvent(OnRewardedInterstitialSuccess); }
    void InvokeOnBannerLoaded() { InvokeEvent(OnBannerLoaded); }
    void InvokeOnBannerLoadFailed() { InvokeEvent(OnBannerLoadFailed); }
    void InvokeOnMrecLoaded() { InvokeEvent(OnMrecLoaded); }
    void InvokeOnMrecLoadFailed() { InvokeEvent(OnMrecLoadFailed); }
    void InvokeOnAoaLoaded() { InvokeEvent(OnAoaLoaded); }
    void InvokeOnAoaLoadFailed() { InvokeEvent(OnAoaLoadFailed); }
    void InvokeOnAoaClosed() { InvokeEvent(OnAoaClosed); }
    void InvokeOnAoaDisplayFailed() { InvokeEvent(OnAoaDisplayFailed); }

    // Each of these logs the placement stored at that moment, so call them before another show of
    // the format replaces it.
    void LogBannerShowSuccessEvent();
    void LogCollapsibleBannerShowSuccessEvent();
    void LogMrecShowSuccessEvent();
    void LogInterShowSuccessEvent();
    void LogRewardedShowSuccessEvent();
    void LogRewardedInterShowSuccessEvent();
    void LogAoaShowSuccessEvent();
    platform::AnalyticsParameters GatherAdShowParameters(const std::string& placement) const;

    // Neither atomic nor Locked, so it has to stay on the main thread, where banners are shown.
    BannerPosition _currentBannerPosition = BannerPosition::Top;
    const std::string _currentBannerPlacement = "default_banner";
    const std::string _currentMrecPlacement = "default_mrec";
    // Locked because shows belong to the main thread, while a network's answer, and any logging
    // done on it, may come on another.
    Locked<std::string> _currentAoaPlacement;
    Locked<std::string> _currentInterPlacement;
    Locked<std::string> _currentRewardedPlacement;
    Locked<std::string> _currentRewardedInterPlacement;
    // Both heights are worked out at construction, so the device's dpi must be readable by then.
    // At 320 dpi they start as 100 and 500 pixels.
    std::atomic<float> _bannerHeightInPixels = ToPixels(BANNER_HEIGHT_UNITS);
    std::atomic<float> _mrecHeightInPixels = ToPixels(MREC_HEIGHT_UNITS);
    // Until a network stores a name, the getters return this constant.
    Locked<std::string> _loadedInterstitialNetworkName{QuorvaneConstants::AD_NETWORK_NAME_NONE};
    Locked<std::string> _loadedRewardedNetworkName{QuorvaneConstants::AD_NETWORK_NAME_NONE};
};

}  // namespace QuorvaneFoundation
