/*
 * Ties a native ad to its placement and load time, and logs a native show when the ad's paid event
 * comes, not when SetSeen is called.
 */
#include "QuorvaneFoundation/Ads/Native/NativeAdContainer.h"

#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"
#include "platform/ads/NativeAds.h"

namespace QuorvaneFoundation {

NativeAdContainer::NativeAdContainer(std::shared_ptr<platform::NativeAd> nativeAd,
                                     DateTime loadedTime, std::string placement)
    : NativeAd(std::move(nativeAd)), LoadedTime(loadedTime), _placement(std::move(placement)) {
    // A null ad is accepted; such a container logs nothing, and its Destroy does nothing.
    if (!NativeAd) return;
    // The notice comes on another thread, perhaps when this container has gone.
    NativeAd->OnPaidEvent.Add(Process(), [placement = _placement] {
        BuiltinAnalytics::LogNativeShowSuccess(
            {{"ad_platform", "Admob"}, {"placement", placement}});
    });
}

void NativeAdContainer::Destroy() {
    if (NativeAd) NativeAd->Destroy();
}

}  // namespace QuorvaneFoundation
