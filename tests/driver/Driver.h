#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/App.h"
#include "driver/Report.h"
#include "engine/core/Log.h"
#include "support/Autopilot.h"

namespace huevella {

class SceneObject;

struct DriverOptions {
    Options game;
    std::uint64_t seed = 1;
    /// Whether every frame is drawn. Captures and screenshots are rendered either way.
    bool draw = true;
    AudioDevice audio = AudioDevice::Silent;
};

/// A step could not be done, or an exception left one of the game's handlers.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The real app off screen, played through its input. It ends as closing the window does.
/// What fails throws `StepFailed`.
class Driver final : public Autopilot, public Owner {
public:
    explicit Driver(const DriverOptions& options);

    /// Carries out one step of the command line, such as "paint" or "tap:Settings".
    void Do(const std::string& step);

    /// Runs until the condition holds. `what` ends the sentence "Gave up waiting for ...".
    void Await(std::string_view what, const std::function<bool()>& condition,
               double limitSeconds = 30);

    /// A pixel at which a finger would now reach a UI object with that name, if there is one.
    /// A button must also be interactable.
    std::optional<Vec2> PointOn(std::string_view name) const;
    bool CanTap(std::string_view name) const { return PointOn(name).has_value(); }

    /// Waits until the object can be tapped and has come to rest, and taps it.
    void TapOn(std::string_view name);

    /// Answers the consent form, and closes a full-screen ad once its countdown has run out.
    /// False when neither was showing.
    bool DismissAd();

    /// Draws the screen as it is now.
    void Redraw();
    void Shot(const Path& file);

    /// Ends the app. The destructor does so too, but can't report what goes wrong on the way.
    void Close();

    /// May be switched at any time, to draw only a stretch that is measured.
    bool draw;
    Report report;

private:
    void RunEngineFrame() override;
    void OnLogLine(LogLevel level, std::string_view line);
    void ThrowIfAHandlerFailed();

    std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
    std::mutex failureMutex;
    std::optional<std::string> failure;
    std::optional<App> app;
};

}  // namespace huevella
