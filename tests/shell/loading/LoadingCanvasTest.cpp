/*
 * Checks on game time when LoadingCanvas first allows an interstitial.
 */
#include "engine/scene/SceneObject.h"
#include "services/config/RemoteConfigManager.h"
#include "shell/loading/LoadingCanvas.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using ThreadedLoadingCanvas = EngineTest;

TEST_F(ThreadedLoadingCanvas, FirstInterstitialWaitsForFortyFiveSecondsSinceTheFirstOverlay) {
    RemoteConfigManager::InitializeRemoteConfig();
    SceneObject::Create().Add<LoadingCanvas>();
    RunSeconds(44.9);
    EXPECT_FALSE(LoadingCanvas::Instance->CheckTimerOverInterstitialStartupSeconds());
    // A second overlay must not restart the count: 0.2 s later, 45.1 s have passed since the first
    // but only 0.2 s since this one.
    SceneObject::Create().Add<LoadingCanvas>();
    RunSeconds(0.2);
    EXPECT_TRUE(LoadingCanvas::Instance->CheckTimerOverInterstitialStartupSeconds());
}

}  // namespace
}  // namespace huevella
