/*
 * Times the bare fill at two screen formats and hands each median to the benchmark as manual time;
 * dividing by 1000 turns the milliseconds into the seconds that SetIterationTime takes.
 */
#include "engine/runtime/Engine.h"
#include "support/FrameCost.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

void BareFill(benchmark::State& state, ScreenFormat screen) {
    const TemporaryFolder folder;
    const Engine engine({{folder.Get()}, screen, Display::OffScreen, AudioDevice::Silent});
    for (auto _ : state) state.SetIterationTime(MeasureBareFillMs() / 1000);
}

BENCHMARK_CAPTURE(BareFill, 540x960, ScreenFormat{540, 960})->UseManualTime()->Iterations(3);
BENCHMARK_CAPTURE(BareFill, 1080x1920, ScreenFormat{1080, 1920, 440})
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace huevella
