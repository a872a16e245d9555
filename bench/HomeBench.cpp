#include <numeric>

#include "data/state/GameData.h"
#include "driver/Driver.h"
#include "driver/MadeUpContent.h"
#include "engine/scene/Scenes.h"
#include "shell/grids/GridControllers.h"
#include "support/FrameCost.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

/// What the system takes to load the game and its libraries, which this process has behind it.
double LoadingMs() {
    const auto start = std::chrono::steady_clock::now();
    RunProgram("huevella --help");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// A first launch that goes to Home.
void LaunchToHome(benchmark::State& state) {
    for (auto _ : state) {
        const double loadingMs = LoadingMs();
        const TemporaryFolder folder;
        Driver driver({.game = {.dataDir = folder.Get()}});
        driver.report.firstFrameMs += loadingMs;
        GameData::SetHasPlayPictureBeforeHome(true);

        // The driver does not wait for the screen, so each frame counts as at least a sixtieth.
        double elapsedMs = driver.report.firstFrameMs;
        while (Scenes::ActiveName() != "Home" || !Scenes::FindObject("Thumbnail") ||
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

/// Long enough for the top banner to show all its pages.
void OnHome(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get(), .screen = {1080, 1920, 440}}, .draw = false});
    driver.Do("home");
    driver.draw = true;
    driver.report = {};
    for (auto _ : state) driver.Do("wait:18");
    ReportFrameCost(driver.report, state);
}

void FlingThrough5000Pictures(benchmark::State& state) {
    std::vector<int> ids(5000);
    std::iota(ids.begin(), ids.end(), 20000);
    const TemporaryFolder folder;
    const Path content = MadeUpContent().AddCategory(276, "Many", ids).WriteTo(folder / "content");
    Driver driver({.game = {.dataDir = folder.Get(), .content = content}});
    driver.Do("home");
    driver.Do("category:276");

    driver.report = {};
    for (auto _ : state) {
        const GridScroller& grid = *Scenes::FindComponent<CategoryGridController>()->grid;
        while (!grid.CellAt(int(ids.size()) - 1)) driver.Do("scroll:1");
    }
    ReportFrameCost(driver.report, state);
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}

BENCHMARK(LaunchToHome)->Iterations(1);
BENCHMARK(OnHome)->Iterations(1);
BENCHMARK(FlingThrough5000Pictures)->Iterations(1);

}  // namespace
}  // namespace huevella
