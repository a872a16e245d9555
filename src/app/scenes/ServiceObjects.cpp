/*
 * Creates the ad and analytics objects, and marks the initializer and the resume ad to survive
 * scene changes.
 */
#include "app/scenes/ServiceObjects.h"

#include "QuorvaneFoundation/QuorvaneSDK.h"
#include "services/ads/IngameAOA.h"
#include "services/ads/ShowAOAController.h"
#include "services/startup/SDKInitializer.h"
#include "shell/lifecycle/KeepAcrossScenes.h"

namespace huevella {

void CreateServiceObjects() {
    SceneObject::Create("QuorvaneSDK").Add<QuorvaneFoundation::QuorvaneSDK>();

    SceneObject& initializer = SceneObject::Create("SDKInitializer");
    initializer.Add<KeepAcrossScenes>();
    initializer.Add<SDKInitializer>();

    SceneObject& welcomeBack = SceneObject::Create("IngameAOA");
    welcomeBack.Add<KeepAcrossScenes>();
    auto& appOpenAd = welcomeBack.Add<ShowAOAController>();
    appOpenAd._placement = "resume";
    // The ad controller is added and given its placement first, because IngameAOA receives it
    // ready for use.
    welcomeBack.Add<IngameAOA>().showAppOpenController = appOpenAd;
}

}  // namespace huevella
