/*
 * Adds an ad controller to an object, names its placement and connects the callbacks, so that
 * callers need not know the controller's events.
 */
#include "app/scenes/AdGates.h"

#include <utility>

namespace huevella {

ShowInterstitialController& AddInterstitialGate(SceneObject& object, std::string placement,
                                                Callback<> finished) {
    auto& gate = object.Add<ShowInterstitialController>();
    gate.SetPlacement(std::move(placement));
    gate._onFinished.Add(std::move(finished));
    return gate;
}

ShowRewardedController& AddRewardedGate(SceneObject& object, std::string placement,
                                        Callback<bool> closed, Callback<> failed,
                                        Callback<> unavailable) {
    auto& gate = object.Add<ShowRewardedController>();
    gate.SetPlacement(std::move(placement));
    gate._onRewardedAdsClosed.Add(std::move(closed));
    // This has to come before the next line. `failed` may be copied here as the fallback, and once
    // it has been moved from there would be nothing left to copy.
    gate._onRewardedAdsNotAvailable.Add(unavailable ? unavailable : failed);
    gate._onRewardedAdsFailedToShow.Add(std::move(failed));
    return gate;
}

}  // namespace huevella
