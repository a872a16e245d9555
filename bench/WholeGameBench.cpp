/*
 * Measures the game as a whole: draw calls and frame times over a tour of its screens, memory
 * growth over the built-in pictures, processor use in the background and the time to pack the
 * pictures. The first two steer the game through a Driver with step strings, the third runs the
 * real App with timers that end it, and the last starts a separate program and is judged by its
 * elapsed time.
 */
#include <ctime>

#include "data/formats/BuiltInFiles.h"
#include "driver/Driver.h"
#include "engine/async/Timer.h"
#include "engine/io/Assets.h"
#include "support/FrameCost.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

/// From the first picture through Home, its views and popups, to the end of a gallery picture.
void Tour(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get()}});
    driver.Do("open:13563");
    // Launch and the first opening are left out of the figures.
    driver.report = {};
    for (auto _ : state) {
        for (const char* step :
             {"paint",        "tap:Save",   "wait:3",      "home",     "wait:18",
              "tap:Settings", "wait:1",     "home",        "scroll:3", "category:276",
              "scroll:1",     "open:15001", "tap:PenShop", "wait:2",   "back",
              "wait:1",       "back",       "paint",       "wait:3",   "home"}) {
            driver.Do(step);
        }
    }
    ReportFrameCost(driver.report, state);
}

void PlayEveryPicture(benchmark::State& state) {
    constexpr int PICTURES_TO_SETTLE = 5;
    const Bytes builtIn =
        Files::Read(Assets::PathOf(CONTENT_ASSETS) / BUILT_IN_CATALOGUE_FILE).value();
    const CloudGameData catalogue = DecodeBuiltInCatalogue(builtIn).value().cloudGameData;
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get()}, .draw = false});

    std::vector<double> megabytes;
    for (auto _ : state) {
        for (const CloudPicture& picture : catalogue.pictures) {
            // Each screen is drawn once, so that its textures reach the device.
            for (const std::string& step :
                 {fmt::format("open:{}", picture.id), std::string("paint"), std::string("home")}) {
                driver.Do(step);
                driver.Redraw();
            }
            // Frame records kept from picture to picture would count as memory growth.
            driver.report = {};
            megabytes.push_back(ResidentMegabytes());
        }
    }
    // With 200 MB after the fifth picture and 210 MB after the last, the growth is 100 * (210 /
    // 200 - 1) = 5. at() throws if there are fewer than five pictures.
    state.counters["growth_percent"] =
        100 * (megabytes.back() / megabytes.at(PICTURES_TO_SETTLE - 1) - 1);
}

/// The real frame loop, minimised once it has started up.
void InTheBackground(benchmark::State& state) {
    constexpr double START_UP_SECONDS = 5;
    constexpr double AWAY_SECONDS = 5;
    const TemporaryFolder folder;
    App app({.dataDir = folder.Get()}, Display::OffScreen, AudioDevice::Silent);

    // The timer callbacks refer to this local, so it has to outlive Run.
    std::clock_t start = 0;
    const auto finish = [&] {
        // std::clock counts the processor time of the process, so 0.05 s used in the 5 s away
        // gives 1 percent.
        state.counters["cpu_percent"] =
            100 * double(std::clock() - start) / CLOCKS_PER_SEC / AWAY_SECONDS;
        Application::RequestQuit();
    };
    // Background at 5 s, the first clock reading a second later, so that the switch itself is not
    // counted, and the finish at 11 s.
    Timer::After(START_UP_SECONDS, {Process(), [] { Application::ReportBackground(true); }});
    Timer::After(START_UP_SECONDS + 1, {Process(), [&] { start = std::clock(); }});
    Timer::After(START_UP_SECONDS + 1 + AWAY_SECONDS, {Process(), finish});
    for (auto _ : state) app.GetEngine().Run();
}

void PackEveryPicture(benchmark::State& state) {
    const TemporaryFolder folder;
    for (auto _ : state) {
        const ProgramRun run = RunProgram(
            fmt::format("huevella-pack '{}' '{}'", PICTURE_SOURCES, (folder / "packed").string()));
        if (run.status != 0) state.SkipWithError(run.output.c_str());
    }
}

BENCHMARK(Tour)->Iterations(1);
BENCHMARK(PlayEveryPicture)->Iterations(1);
BENCHMARK(InTheBackground)->Iterations(1);
BENCHMARK(PackEveryPicture)->Iterations(1);

}  // namespace
}  // namespace huevella
