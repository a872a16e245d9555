#pragma once

#include "QuorvaneFoundation/Ads/Native/NativeAdContainer.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "services/native/NativeAdData.h"

namespace huevella {

using QuorvaneFoundation::NativeAdContainer;

/// Asks for a native ad until it has one, and keeps that for the rest of its life.
class NativeAdsController : public Component {
public:
    static constexpr float TIME_EACH_CHECK = 5;

    /// Raised with an ad whose images have been shrunk, for the layouts.
    Event<const NativeAdData&, std::shared_ptr<NativeAdContainer>> OnLoaded;
    NativeAdType _nativeAdType = NativeAdType::top_banner;

    /// The size at which an image is kept: at most 128 pixels a side, and at least one.
    static Vec2i ShrunkSize(Vec2i size);

    bool CheckNativeLoaded() const { return _nativeAdContainer != nullptr; }
    /// It takes effect with the next request.
    void ChangeAdType(NativeAdType type) { _nativeAdType = type; }
    void ReloadAds();

protected:
    void OnStart() override { ReloadAds(); }
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnNativeAdLoaded(std::shared_ptr<NativeAdContainer> container);

    std::shared_ptr<NativeAdContainer> _nativeAdContainer;
    float timer = 0;
};

}  // namespace huevella
