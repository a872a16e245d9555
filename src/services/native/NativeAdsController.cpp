/*
 * Requests a native ad for the chosen placement, and asks again every few seconds while there is
 * none. A loaded ad arrives in OnNativeAdLoaded, which keeps its container, gathers the assets
 * into a NativeAdData with shrunken icon and images, and raises OnLoaded with both. OnDestroy
 * unregisters the callback that ReloadAds passed, since it refers to this component.
 */
#include "services/native/NativeAdsController.h"

#include <algorithm>

#include "QuorvaneFoundation/Ads/Native/NativeAdManager.h"
#include "engine/core/Clock.h"
#include "platform/ads/NativeAds.h"
#include "services/native/GPUTextureScaler.h"

namespace huevella {
namespace {

using QuorvaneFoundation::NativeAdManager;

constexpr int LONGEST_SIDE = 128;

std::string PlacementOf(NativeAdType type) {
    switch (type) {
        case NativeAdType::top_banner:
            return "top_banner";
    }
    return {};
}

void Shrink(std::shared_ptr<Texture>& texture) {
    if (!texture) return;
    const Vec2i size = texture->Size();
    const Vec2i shrunk = NativeAdsController::ShrunkSize(size);
    // An image that is small enough keeps its texture and is not redrawn.
    if (shrunk != size) GPUTextureScaler::Scale(texture, shrunk.x, shrunk.y, Filter::Smooth);
}

NativeAdData DataOf(const platform::NativeAdAssets& assets) {
    NativeAdData data{.icon = assets.icon,
                      .headline = assets.headline,
                      .bodyText = assets.bodyText,
                      .rating = assets.starRating,
                      .cta = assets.callToAction,
                      .adchoice = assets.adChoicesLogo,
                      .store = assets.store,
                      .price = assets.price,
                      .advertiserText = assets.advertiser,
                      .responesInfo = assets.responseInfo,
                      .imageTextures = assets.images};
    Shrink(data.icon);
    std::ranges::for_each(data.imageTextures, Shrink);
    return data;
}

}  // namespace

Vec2i NativeAdsController::ShrunkSize(Vec2i size) {
    const int longer = std::max(size.x, size.y);
    // Multiplies before dividing, as whole-number division would otherwise lose the fraction. An
    // image of 1200 by 627 becomes 128 by 66; one of 1000 by 4 would come to 128 by 0, which the
    // maximum turns into 128 by 1.
    return longer <= LONGEST_SIDE ? size : glm::max(size * LONGEST_SIDE / longer, 1);
}

void NativeAdsController::ReloadAds() {
    NativeAdManager::Instance().LoadAd(PlacementOf(_nativeAdType),
                                       {*this, &NativeAdsController::OnNativeAdLoaded});
}

void NativeAdsController::OnUpdate() {
    timer += Clock::DeltaSeconds();
    if (timer < TIME_EACH_CHECK) return;
    timer = 0;
    if (!CheckNativeLoaded()) ReloadAds();
}

void NativeAdsController::OnDestroy() {
    NativeAdManager::Instance().UnRegisterListener(PlacementOf(_nativeAdType),
                                                   {*this, &NativeAdsController::OnNativeAdLoaded});
}

void NativeAdsController::OnNativeAdLoaded(std::shared_ptr<NativeAdContainer> container) {
    // A container without an ad counts as none, so that OnUpdate goes on asking.
    _nativeAdContainer = container && container->NativeAd ? container : nullptr;
    if (_nativeAdContainer) OnLoaded.Raise(DataOf(container->NativeAd->Assets()), container);
}

}  // namespace huevella
