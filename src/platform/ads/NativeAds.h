#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/UiElement.h"
#include "platform/Service.h"
#include "platform/ads/AdFormat.h"

namespace huevella {
class Texture;
}

namespace huevella::platform {

/// The box in which a part of a native ad can be seen and tapped, in its object's own space.
class BoxCollider final : public UiElement {
public:
    Vec2 size{};
    Vec2 center{};

    std::optional<Rect> HitBox() const override {
        return Rect::FromSize(center - size / 2.0f, size);
    }
};

/// What a native ad is made of. Any part may be missing.
struct NativeAdAssets {
    std::shared_ptr<Texture> icon;
    std::vector<std::shared_ptr<Texture>> images;
    std::shared_ptr<Texture> adChoicesLogo;
    std::string headline;
    std::string bodyText;
    std::string callToAction;
    double starRating = 0;
    std::string store;
    std::string price;
    std::string advertiser;
    std::string responseInfo;
};

enum class NativeAdPart {
    Icon,
    Headline,
    BodyText,
    Price,
    Images,
    Store,
    Advertiser,
    AdChoicesLogo,
    CallToAction,
};

/// An ad that the app lays out itself. Its operations belong to the main thread.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    virtual const NativeAdAssets& Assets() const = 0;
    /// Tells the network which objects show that part. Each must carry a `BoxCollider`.
    virtual void Register(NativeAdPart part, const std::vector<Handle<SceneObject>>& objects) = 0;
    virtual void Destroy() = 0;

    /// Raised on the network's thread, once the ad has been seen.
    Event<const AdValue&> OnPaidEvent;
};

/// AdMob's loader of native ads.
class NativeAds : public Service<NativeAds> {
public:
    static std::unique_ptr<NativeAds> MakeDefault();

    /// Loads one ad. `done` is called on the network's thread, with null when that has failed.
    virtual void Load(const std::string& adUnitId, Callback<std::shared_ptr<NativeAd>> done) = 0;
};

}  // namespace huevella::platform
