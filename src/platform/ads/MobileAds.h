#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/Service.h"
#include "platform/ads/AdFormat.h"

namespace huevella::platform {

struct AdRequest {
    /// "collapsible" set to "top" or "bottom" asks for a banner that opens large from that edge.
    std::map<std::string, std::string> extras;
};

/// A loaded app-open, interstitial, rewarded or rewarded-interstitial ad. It is shown once, and
/// that ends in either its closed or its failed notice.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void Show(Callback<> onRewardEarned) = 0;
    virtual void Destroy() = 0;

    Event<> OnAdFullScreenContentClosed;
    Event<> OnAdFullScreenContentFailed;
    Event<> OnAdImpressionRecorded;
    Event<const AdValue&> OnAdPaid;
};

enum class AdSize {
    Banner,
    /// As wide as the screen, and as high as suits that.
    AnchoredAdaptive,
    MediumRectangle,
};

/// Where a banner view lies: at a fixed place, or at coordinates of the caller's own.
struct AdPosition {
    enum Place { Top, Bottom, Center, TopLeft, TopRight, BottomLeft, BottomRight, Custom };

    Place place = Top;
    /// For `Custom`: the pixels from the middle of the screen's top edge to the view's centre.
    int x = 0, y = 0;

    bool operator==(const AdPosition&) const = default;
};

/// A banner or MREC. Its operations belong to the main thread.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float HeightInPixels() const = 0;

    Event<> OnBannerAdLoaded;
    Event<> OnBannerAdLoadFailed;
    Event<> OnAdImpressionRecorded;
    Event<const AdValue&> OnAdPaid;
};

/// The AdMob network. Answers and notices come on a thread of its own, which may also load ads.
class MobileAds : public Service<MobileAds> {
public:
    static std::unique_ptr<MobileAds> MakeDefault();

    virtual void Initialize(Callback<> done) = 0;

    /// `done` gets null when the load has failed.
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      Callback<std::shared_ptr<FullScreenAd>> done) = 0;

    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
};

}  // namespace huevella::platform
