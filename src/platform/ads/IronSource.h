#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Service.h"

namespace huevella::platform {

enum class IronSourceAdUnits { INTERSTITIAL, REWARDED_VIDEO, BANNER };
enum class IronSourceBannerPosition { TOP, BOTTOM };

/// The standard banner, or an adaptive one that fills a container measured in density units.
struct IronSourceBannerSize {
    bool adaptive = false;
    float containerWidth = 0;
    float containerHeight = 0;
};

struct IronSourceImpressionData {
    std::optional<double> revenue;
    std::string adUnit;
    std::string placement;
    std::string adNetwork;
    std::string instanceName;
};

struct IronSourceInterstitialEvents {
    /// With the name of the network that filled the request.
    Event<const std::string&> onAdReadyEvent;
    Event<> onAdLoadFailedEvent;
    Event<> onAdShowSucceededEvent;
    Event<> onAdShowFailedEvent;
    Event<> onAdClosedEvent;
};

struct IronSourceRewardedVideoEvents {
    /// With the name of the network that has the video.
    Event<const std::string&> onAdAvailableEvent;
    Event<> onAdUnavailableEvent;
    Event<> onAdRewardedEvent;
    Event<> onAdShowFailedEvent;
    Event<> onAdClosedEvent;
};

struct IronSourceBannerEvents {
    Event<> onAdLoadedEvent;
    Event<> onAdLoadFailedEvent;
};

/// The IronSource network. It keeps a rewarded video loaded by itself. Its events come on a thread
/// of its own, which may also load interstitials and ask what is ready.
class IronSource : public Service<IronSource> {
public:
    static std::unique_ptr<IronSource> MakeDefault();

    virtual void setConsent(bool consent) = 0;
    virtual void shouldTrackNetworkState(bool track) = 0;
    virtual void init(const std::string& appKey, const std::vector<IronSourceAdUnits>& units) = 0;
    virtual void onApplicationPause(bool pause) = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    /// A show ends in the closed or the show-failed event, also when nothing was ready.
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo(const std::string& placement) = 0;

    /// The banner shows as soon as it has loaded.
    virtual void loadBanner(const IronSourceBannerSize& size, IronSourceBannerPosition position,
                            const std::string& placement) = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    /// In density units: 160 to the inch.
    virtual float getDeviceScreenWidth() const = 0;
    virtual float getMaximalAdaptiveHeight(float width) const = 0;

    IronSourceInterstitialEvents interstitial;
    IronSourceRewardedVideoEvents rewardedVideo;
    IronSourceBannerEvents banner;
    Event<const IronSourceImpressionData&> onImpressionDataReadyEvent;
    Event<> onSdkInitializationCompletedEvent;
};

}  // namespace huevella::platform
