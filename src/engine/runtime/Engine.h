#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"

namespace huevella {

class Window;

enum class Display {
    /// No drawing at all. Textures and meshes can still be made, but nothing rendered.
    None,
    OffScreen,
    Window,
};

struct EngineConfig {
    Environment environment;
    ScreenFormat screen;
    Display display = Display::Window;
    AudioDevice audio = AudioDevice::Speakers;
};

/// Brings the back ends up, runs frames, and shuts down in order. There is one at a time.
class Engine {
public:
    /// Throws, with a line for the user, when the data folder or the display can't be used.
    explicit Engine(const EngineConfig& config);
    /// Takes the focus, pauses, destroys every object and writes the preferences.
    ~Engine();

    /// Runs frames by the real clock until the window is closed or the process told to stop.
    void Run();

    /// A frame is `Update`, `Draw` if it is to be seen, and `EndFrame`.
    void RunFrame(double realSeconds, bool draw);

    /// Input, finished work, starts, physics, updates, routines, tweens, after-updates and layout.
    void Update(double realSeconds);
    void Draw();
    /// End-of-frame routines, destruction, scene loads and the preferences.
    void EndFrame();

private:
    std::unique_ptr<Window> window;
};

}  // namespace huevella
