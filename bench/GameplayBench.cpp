#include <chrono>
#include <numeric>

#include "data/bundles/LevelBundle.h"
#include "data/bundles/LevelObject.h"
#include "data/state/GameData.h"
#include "driver/Colourist.h"
#include "driver/Driver.h"
#include "engine/scene/Scenes.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/play/GameplayController.h"
#include "support/FrameCost.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

/// Every frame of the first picture in which the brush is down.
void WhilePainting(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get()}, .draw = false});
    Colourist player(driver);
    player.Open(13563);
    player.TraceOutlines();

    FrameCost cost;
    std::vector<double> updatesMs;
    for (auto _ : state) {
        while (GameplayController::Instance->IsPlaying()) {
            driver.draw = true;
            player.PickRightColor();
            driver.report = {};
            player.CoverArea();
            for (const double ms : driver.report.frameMs) cost.Add(ms);
            for (const double ms : driver.report.updateMs) updatesMs.push_back(ms);
            player.ConfirmArea();
        }
    }
    cost.Report(state);
    state.counters["update_p50_ms"] = Percentile(updatesMs, 0.5);
    state.counters["update_p99_ms"] = Percentile(updatesMs, 0.99);
}

/// A wavy ring, so that no area is convex.
std::vector<Vec2> Blob(Vec2 center, int pointCount) {
    std::vector<Vec2> points;
    for (int i = 0; i < pointCount; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(pointCount);
        const float radius = 0.7f + 0.15f * std::sin(7 * angle);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

LevelDescription LargeLevel() {
    LevelDescription level;
    for (int i = 0; i < 200; ++i) {
        const Vec2 center = Vec2(i % 15, i / 15) * 0.7f - 4.9f;
        level.areas.push_back({.name = "Area",
                               .settings = {.boundaryPoints = Blob(center, 300),
                                            .sortingOrder = i + 1,
                                            .startPosition = center}});
        if (i % 2 == 0) {
            level.outlines.push_back({"Outline", Curve::Through(Blob(center, 28), true)});
        }
    }
    return level;
}

/// From the bytes of a level with 200 areas of 300 points and 100 outlines, on the home screen, to
/// the first drawn frame in which it can be traced.
void OpenLargeLevel(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get()}});
    driver.Do("open:13563");
    const Bytes bundle = LevelBundle::Of(13563, LargeLevel()).Write();

    for (auto _ : state) {
        driver.Do("home");
        driver.RunFrames(2);
        driver.report = {};
        const auto start = std::chrono::steady_clock::now();
        GameData::CurrentLevelController = OpenLevel(bundle);
        Scenes::Load("Gameplay");
        driver.Await("the first outline", [] {
            const auto& game = GameplayController::Instance;
            return game && !game->lineGenerator->Lines().empty();
        });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const std::vector<double>& updatesMs = driver.report.updateMs;
    state.counters["updates_ms"] = std::accumulate(updatesMs.begin(), updatesMs.end(), 0.0);
}

BENCHMARK(WhilePainting)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLargeLevel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace huevella
