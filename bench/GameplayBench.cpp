/*
 * Measures play itself: the cost of frames while painting, how many frames the paint lags behind
 * the finger, and how long a large level takes to open. Each benchmark starts a Driver on a fresh
 * folder and steers the game through it. Two of them build their own level, put it in
 * GameData::CurrentLevelController and only then load the Gameplay scene.
 */
#include <chrono>

#include "data/bundles/LevelBundle.h"
#include "data/bundles/LevelObject.h"
#include "data/state/GameData.h"
#include "driver/Colourist.h"
#include "driver/Driver.h"
#include "engine/core/Clock.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/play/GameplayController.h"
#include "support/FrameCost.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

/// Every frame of the first picture in which the brush is down.
void WhilePainting(benchmark::State& state, ScreenFormat screen) {
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get(), .screen = screen}, .draw = false});
    Colourist player(driver);
    player.Open(13563);
    player.TraceOutlines();

    Report brushDown;
    for (auto _ : state) {
        while (GameplayController::Instance->IsPlaying()) {
            driver.draw = true;
            player.PickRightColor();
            // Emptied after the colour is picked and read before the area is confirmed, so only
            // the frames of CoverArea count.
            driver.report = {};
            player.CoverArea();
            std::ranges::copy(driver.report.frameMs, std::back_inserter(brushDown.frameMs));
            std::ranges::copy(driver.report.updateMs, std::back_inserter(brushDown.updateMs));
            player.ConfirmArea();
        }
    }
    ReportFrameCost(brushDown, state);
}

/// The finger leaps across the picture's largest area, and the slowest answer counts.
void PaintReachesTheFinger(benchmark::State& state) {
    const TemporaryFolder folder;
    Driver driver({.game = {.dataDir = folder.Get()}, .draw = false});
    Colourist player(driver);
    player.Open(13563);
    // A square of 10 by 10 units around the origin holds all the points below, and its black is
    // the colour that isPainted looks for.
    const AreaDescription square{
        .settings = {.boundaryPoints = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, .rightColor = BLACK}};
    GameData::CurrentLevelController =
        OpenLevel(LevelBundle::Of(13563, {.areas = {square}, .brushSizeMultiplier = 8}).Write());
    Scenes::Load("Gameplay");
    driver.RunFrames(2);
    player.PickRightColor();
    // The pen could otherwise cover the very pixel that is read.
    GameplayController::Instance->penController->HidePen();

    const auto isPainted = [&](Vec2 pixel) {
        // The driver runs with drawing off, so the screen must be drawn anew before a pixel is
        // read.
        driver.Redraw();
        return Rendering::ReadScreen().At(int(pixel.x), int(pixel.y)) == Pixel{0, 0, 0, 255};
    };
    std::int64_t slowest = 0;
    driver.Press(Colourist::PixelOf({0, 0}));
    for (auto _ : state) {
        for (const Vec2 point :
             {Vec2(2, 0), Vec2(3, 2), Vec2(1, 3), Vec2(-1, 2), Vec2(-3, 1), Vec2(-2, -1)}) {
            // Taken before the drag, so any frames that DragTo itself runs count towards the
            // answer.
            const std::int64_t start = Clock::Frame();
            driver.DragTo(Colourist::PixelOf(point));
            driver.Await("the paint", [&] { return isPainted(Colourist::PixelOf(point)); });
            slowest = std::max(slowest, Clock::Frame() - start);
        }
    }
    state.counters["frames"] = double(slowest);
}

/// A wavy ring, so that no area is convex.
std::vector<Vec2> Blob(Vec2 center, int pointCount) {
    std::vector<Vec2> points;
    for (int i = 0; i < pointCount; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(pointCount);
        // The radius swings between 0.55 and 0.85 in seven waves. With 28 points the sine runs
        // through 0, 1, 0, -1, so the radii repeat as 0.7, 0.85, 0.7, 0.55.
        const float radius = 0.7f + 0.15f * std::sin(7 * angle);
        points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

LevelDescription LargeLevel() {
    LevelDescription level;
    for (int i = 0; i < 200; ++i) {
        // Fifteen to a row, 0.7 apart: area 0 sits at (-4.9, -4.9) and area 16, in column 1 of row
        // 1, at (-4.2, -4.2). Neighbours overlap, and each area has its own sortingOrder.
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
        // Going home is left out of the time, which starts only after two more frames.
        driver.Do("home");
        driver.RunFrames(2);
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
}

// One pass each, because the first paints the picture to its end and a second would find nothing
// left to play.
BENCHMARK_CAPTURE(WhilePainting, 540x960, ScreenFormat{540, 960, 220})->Iterations(1);
BENCHMARK_CAPTURE(WhilePainting, 1080x1920, ScreenFormat{1080, 1920, 440})->Iterations(1);
// A second pass would find the paint already under all six points.
BENCHMARK(PaintReachesTheFinger)->Iterations(1);
BENCHMARK(OpenLargeLevel)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace huevella
