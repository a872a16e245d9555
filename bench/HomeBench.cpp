#include <numeric>

#include "data/state/GameData.h"
#include "driver/Driver.h"
#include "driver/MadeUpContent.h"
#include "engine/scene/Scenes.h"
#include "shell/grids/GridControllers.h"
#include "support/FrameCost.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

/// A first launch that goes to Home. Targets: the first frame in 400 ms, Home usable in 2.5 s.
void LaunchToHome(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        Driver driver({.game = {.dataDir = folder.Get()}});
        GameData::SetHasPlayPictureBeforeHome(true);

        // The driver does not wait for the screen, so each frame counts as at least a sixtieth.
        double elapsedMs = driver.report.firstFrameMs;
        while (Scenes::ActiveName() != "Home" || !Scenes::FindObject("Picture13563") ||
               Scenes::FindObject("Spinner")) {
            const auto start = std::chrono::steady_clock::now();
            driver.RunFrames();
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            elapsedMs += 1000 * std::max(taken.count(), Driver::FRAME_SECONDS);
        }
        state.counters["first_frame_ms"] = driver.report.firstFrameMs;
        state.counters["home_usable_ms"] = elapsedMs;
    }
}

/// Targets: a median of 4 bare fills, a 99th percentile of 16.7 ms, and 250 MB at the peak.
void FlingThrough5000Pictures(benchmark::State& state) {
    std::vector<int> ids(5000);
    std::iota(ids.begin(), ids.end(), 20000);
    const TemporaryFolder folder;
    const Path content = MadeUpContent().AddCategory(276, "Many", ids).WriteTo(folder / "content");
    Driver driver({.game = {.dataDir = folder.Get(), .content = content}});
    driver.Do("home");
    driver.Do("category:276");

    const double megabytesBefore = ResidentMegabytes();
    FrameCost cost;
    driver.report = {};
    for (auto _ : state) {
        const GridScroller& grid = *Scenes::FindComponent<CategoryGridController>()->grid;
        while (!grid.CellAt(int(ids.size()) - 1)) driver.Do("scroll:1");
    }
    for (const double ms : driver.report.frameMs) cost.Add(ms);
    cost.Report(state);
    state.counters["frames"] = double(driver.report.frameMs.size());
    state.counters["update_p99_ms"] = Percentile(driver.report.updateMs, 0.99);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
    state.counters["growth_mb"] = ResidentMegabytes() - megabytesBefore;
}

BENCHMARK(LaunchToHome)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FlingThrough5000Pictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace huevella
