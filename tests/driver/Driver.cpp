/*
 * Runs the real app off screen and finds the pixels at which a tap would reach a named object.
 * `Do` parses a step and calls it on the driver; steps then wait for conditions, look up points in
 * the live scene and tap them. `RunEngineFrame` updates, draws if asked to, and adds the frame's
 * times to `report`. An exception that the log announces is kept in `failure` under a mutex, and
 * thrown at the end of a frame or by `Close`.
 */
#include "driver/Driver.h"

#include <utility>

#include <fmt/format.h>

#include "driver/Steps.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"

namespace huevella {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// The middle first, then the places to try when that is covered or cut off.
constexpr Vec2 PLACES_TO_TRY[] = {
    {0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}};
constexpr float RESTING_PIXELS_PER_FRAME = 0.5f;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Asks what a touch at that pixel would hit, and climbs from there to see whether the object is on
// the way up. A pixel off the screen, or on a button that isn't interactable, doesn't count.
bool Reaches(Vec2 pixel, const SceneObject& object) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(pixel)) return false;
    const UiHit hit = Ui::HitTest(pixel);
    if (hit.button && !hit.button->IsInteractable()) return false;
    // A label inside a button need not be what the touch hits, yet a tap there works the button.
    // So it counts when the nearest button above it is the one hit.
    if (hit.button && !object.Find<Button>() && object.FindAbove<Button>() == hit.button)
        return true;
    for (const SceneObject* reached = hit.object; reached; reached = reached->Parent()) {
        if (reached == &object) return true;
    }
    return false;
}

// Searches depth first, an object before its children, and skips inactive branches whole. A match
// that can't be reached doesn't end the search, so a later object of the same name may still give
// the point.
std::optional<Vec2> PointAmong(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (const SceneObject* object : objects) {
        if (!object->IsActive()) continue;
        if (const UiRect* rect = object->name == name ? object->Find<UiRect>() : nullptr) {
            const Rect box = rect->ScreenBox();
            for (const Vec2 place : PLACES_TO_TRY) {
                // A box from (100, 50) with size (200, 100) is tried at (200, 100) first, and then
                // at (200, 135).
                const Vec2 pixel = box.min + box.Size() * place;
                if (Reaches(pixel, *object)) return pixel;
            }
        }
        if (const auto point = PointAmong(object->Children(), name)) return point;
    }
    return {};
}

}  // namespace

Driver::Driver(const DriverOptions& options) : draw(options.draw) {
    // Listens before the app exists, so that an exception logged during startup is kept too. The
    // seed also has to be set before startup can draw random numbers.
    Log::OnLine().Add(*this, &Driver::OnLogLine);
    Random::Seed(options.seed);
    app.emplace(options.game, Display::OffScreen, options.audio);
    // The first frame brings the first scene in, and the second shows it.
    RunFrames(2);
    // Replaces the whole report, so nothing recorded until here is left in it. The time runs from
    // the driver's construction, and takes in the app's startup and both frames.
    report = {.firstFrameMs = MillisecondsSince(launched)};
}

void Driver::Do(const std::string& step) {
    const auto wallStart = SteadyClock::now();
    const double gameStart = Clock::RealSeconds();
    try {
        // Parsing is inside the `try` as well, so a `StepFailed` from there also names the step. A
        // step that fails is not added to the report.
        ParseStep(step)(*this);
    } catch (const StepFailed& error) {
        throw StepFailed(fmt::format("Step \"{}\" failed: {}", step, error.what()));
    }
    report.steps.push_back({step, Clock::RealSeconds() - gameStart, MillisecondsSince(wallStart)});
}

void Driver::Await(std::string_view what, const std::function<bool()>& condition,
                   double limitSeconds) {
    if (!RunUntil(condition, limitSeconds)) {
        throw StepFailed(fmt::format("Gave up waiting for {} after {} s", what, limitSeconds));
    }
}

std::optional<Vec2> Driver::PointOn(std::string_view name) const {
    return PointAmong(Scenes::Roots(), name);
}

void Driver::TapOn(std::string_view name) {
    std::optional<Vec2> point;
    Await(fmt::format("\"{}\" to be within reach", name), [&] {
        // Two looks in a row must find the object, less than half a pixel apart: from x 100 to
        // 100.3 it rests, from 100 to 103 it still moves. A look that finds nothing clears
        // `point`, and the comparison starts over.
        const auto before = std::exchange(point, PointOn(name));
        return before && point && glm::distance(*before, *point) < RESTING_PIXELS_PER_FRAME;
    });
    Tap(*point);
}

bool Driver::DismissAd() {
    const bool adShows = Scenes::FindObject("AdClose") || Scenes::FindObject("AdCountdown");
    if (adShows) {
        Await("the ad's countdown", [] { return !Scenes::FindObject("AdCountdown"); });
        TapOn("AdClose");
    } else if (Scenes::FindObject("ConsentAccept")) {
        TapOn("ConsentAccept");
    } else {
        return false;
    }
    RunFrames();
    return true;
}

void Driver::Redraw() {
    app->GetEngine().Draw();
}

void Driver::Shot(const Path& file) {
    Redraw();
    if (!Files::Write(file, EncodePng(Rendering::ReadScreen()))) {
        throw StepFailed(file.string() + " can't be written");
    }
}

void Driver::Close() {
    // The app goes first, so that an exception logged while it shuts down is still thrown.
    app.reset();
    ThrowIfAHandlerFailed();
}

void Driver::RunEngineFrame() {
    if (Application::IsQuitRequested()) throw StepFailed("The run was told to stop");
    Engine& engine = app->GetEngine();
    const auto start = SteadyClock::now();
    engine.Update(FRAME_SECONDS);

    const auto drawStart = SteadyClock::now();
    if (draw && !Application::IsInBackground()) {
        engine.Draw();
        Rendering::Finish();
        report.drawCallsMax = std::max(report.drawCallsMax, Rendering::DrawCalls());
    } else {
        // A drawn frame hands the device its drawing into textures when it turns to the screen.
        // Without that the device keeps queueing paint strokes, and the memory they hold piles up.
        Rendering::Flush();
    }
    const double drawMs = MillisecondsSince(drawStart);

    engine.EndFrame();
    report.frameMs.push_back(MillisecondsSince(start));
    // What isn't drawing counts as update, `EndFrame` included: a frame of 10 ms with 4 ms of
    // drawing gives 6.
    report.updateMs.push_back(report.frameMs.back() - drawMs);
    ThrowIfAHandlerFailed();
}

void Driver::OnLogLine(LogLevel level, std::string_view line) {
    std::scoped_lock lock(failureMutex);
    // Keeps the first exception until it is thrown, and drops others that come before then.
    if (level == LogLevel::Exception && !failure) failure = line;
}

void Driver::ThrowIfAHandlerFailed() {
    std::scoped_lock lock(failureMutex);
    // Emptied as it is thrown, so that the next frame or `Close` doesn't report the same exception
    // again.
    if (failure) throw StepFailed("An exception left a handler: " + *std::exchange(failure, {}));
}

}  // namespace huevella
