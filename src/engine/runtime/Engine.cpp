/*
 * Brings up the services the app runs on, drives them frame by frame and takes them down again.
 * Run measures real time and hands it to RunFrame, which updates, draws if wanted and ends the
 * frame. State is shared through the World instance and the Application functions; the engine
 * itself owns just the window, which is null when there is no display. The pause is asked for anew
 * at several points of a frame, because it can change within one.
 */
#include "engine/runtime/Engine.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include <unistd.h>

#include "engine/async/Timer.h"
#include "engine/async/Worker.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/window/Window.h"

namespace huevella {
namespace {

/// In the background frames only serve timers and finished requests.
constexpr double BACKGROUND_FRAME_SECONDS = 0.25;

void RequireWritable(const Path& folder) {
    // An error here is dropped because the checks below decide, also for a folder that exists but
    // refuses writes.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (!std::filesystem::is_directory(folder, ignored) ||
        access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error("The data folder " + folder.string() + " can't be written to");
    }
}

void HandleSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { Application::RequestQuit(); });
    }
    // A peer that hangs up shows as a failed write, and need not end the process.
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

Engine::Engine(const EngineConfig& config) {
    // Comes first, so that nothing has been opened yet when it throws. The environment must be set
    // before the preferences open, as their path comes from it.
    RequireWritable(config.environment.dataFolder);
    Application::SetEnvironment(config.environment);
    Screen::SetFormat(config.screen);
    HandleSignals();

    if (config.display != Display::None) {
        const auto kind =
            config.display == Display::Window ? Window::Kind::Real : Window::Kind::OffScreen;
        window = std::make_unique<Window>(kind, Application::ProductName());
    }
    AudioOutput::Open(config.audio);
    Preferences::Open(Application::DataFolder() / "preferences.json");
}

Engine::~Engine() {
    World& world = World::Instance();
    // Focus goes before the pause, as in a running app, and while the components still exist. The
    // flush then writes what they stored in answer.
    world.SetFocus(false);
    world.SetPaused(true);
    Preferences::Flush();

    // A worker may be in the middle of telling a component something.
    FinishWorkerTasks();
    StopAllRoutines();
    // What is being destroyed may still call a service into being.
    while (!world.Roots().empty()) {
        // True takes in the roots kept across scenes as well, since the loop ends only when no
        // root is left.
        world.DoomRoots(true);
        world.Sweep();
    }
    Preferences::Close();

    FinishWorkerTasks();
    Http::AbandonAll();
    AudioOutput::Close();
}

void Engine::Run() {
    using SteadyClock = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;

    auto lastFrame = SteadyClock::now();
    while (!Application::IsQuitRequested()) {
        const auto now = SteadyClock::now();
        // Measured from the start of one frame to the start of the next, so the sleep counts too.
        // The first frame gets nearly zero.
        RunFrame(Duration(now - std::exchange(lastFrame, now)).count(),
                 !Application::IsInBackground());

        if (window && Application::IsInBackground()) {
            window->WaitForEvents(BACKGROUND_FRAME_SECONDS);
        } else {
            // Counted from the frame's start: at 60 frames a second, 10 ms of work leaves about
            // 6.7 ms of sleep, and a frame that overran does not sleep.
            std::this_thread::sleep_until(now + Duration(1.0 / Application::TargetFrameRate()));
        }
    }
}

void Engine::RunFrame(double realSeconds, bool draw) {
    Update(realSeconds);
    if (draw) Draw();
    EndFrame();
}

void Engine::Update(double realSeconds) {
    World& world = World::Instance();
    // Goes by the pause as the last frame left it, since changes are delivered only further down.
    Clock::Advance(realSeconds, world.IsPaused());

    if (window) window->PumpEvents();
    Application::DeliverFocusAndPause();
    Input::BeginFrame();
    Guarded(Ui::ProcessPointer);

    RunPostedWork();
    Timer::RunDue();

    world.RunStarts();
    if (!world.IsPaused()) Physics::Advance([] { World::Instance().RunPhysicsStep(); });
    world.RunUpdates();
    // Routines and tweens stand still in a pause, while the update calls around them are still
    // made for components that run through one.
    if (!world.IsPaused()) {
        ResumeRoutines(Wait::Phase::AfterUpdates);
        AdvanceTweens();
    }
    world.RunAfterUpdates();
    Guarded(Ui::Layout);
}

void Engine::Draw() {
    if (!window) return;
    Guarded(Rendering::DrawFrame);
    window->Present();
}

void Engine::EndFrame() {
    World& world = World::Instance();
    if (!world.IsPaused()) ResumeRoutines(Wait::Phase::EndOfFrame);
    world.Sweep();
    // A scene that came in behind an ad could not start, so it waits for the resume.
    if (!world.IsPaused()) Scenes::CarryOutLoad();
    Preferences::Flush();
}

}  // namespace huevella
