#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"

// A gate is an ad that stands between a button and its action. `placement` names it in the
// analytics.
namespace huevella {

/// `finished` runs whether or not an ad was shown.
ShowInterstitialController& AddInterstitialGate(SceneObject& object, std::string placement,
                                                Callback<> finished);

/// `closed` is told whether the reward was earned. `failed` is for an ad that does not show, and
/// also for when there is none to be had, unless `unavailable` is given.
ShowRewardedController& AddRewardedGate(SceneObject& object, std::string placement,
                                        Callback<bool> closed, Callback<> failed,
                                        Callback<> unavailable = nullptr);

}  // namespace huevella
