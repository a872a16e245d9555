#include <benchmark/benchmark.h>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "app/scenes/ServiceObjects.h"
#include "engine/async/MainThread.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneObject.h"
#include "services/native/NativeAdsController.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int WARM_UP_FRAMES = 120;

/// A whole frame, without drawing, of a scene that holds only the services and a native-ad view,
/// with every format loaded and a banner showing. Ten minutes of them take in the watchdog and the
/// banner's refresh.
void ServicesFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    Engine engine({{folder.Get()}, {}, Display::None, AudioDevice::Silent});
    Wire(CreateServiceObjects);
    auto& ads = QuorvaneFoundation::AdsMediationController::Instance();
    ads.InitAoa();
    ads.InitInterstitial();
    ads.PushBannerAppearance(SceneObject::Create(), QuorvaneFoundation::BannerPosition::Bottom,
                             true, true, true);
    auto& nativeAd = SceneObject::Create().Add<NativeAdsController>();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        OutstandingWork::WaitForAll(1);
        engine.RunFrame(FRAME_SECONDS, false);
    }
    if (!ads.IsInterstitialAvailable() || !ads.IsAoaAvailable() || !nativeAd.CheckNativeLoaded()) {
        state.SkipWithError("No ads loaded");
    }

    for (auto _ : state) engine.RunFrame(FRAME_SECONDS, false);
}

BENCHMARK(ServicesFrame)->Iterations(36'000);

}  // namespace
}  // namespace huevella
