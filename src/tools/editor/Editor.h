#pragma once

#include <atomic>
#include <exception>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace huevella::tools {

class SceneView;

constexpr const char* PROGRAM = "huevella-editor";

/// Tells the user, in one line on the error stream, why the program gives up.
void PrintFault(std::string_view fault);

/// A tool has logged an error, which has been printed as the fault.
struct ErrorWasLogged : std::exception {};

/// One sitting of the editor: an engine with a camera and the scene view. What the tools log goes
/// to the standard output, and their first error ends the sitting.
class Editor : public Owner {
public:
    Editor(const Path& dataFolder, Display display);

    SceneView& View() const { return *view; }

    void ThrowIfFailed() const;
    /// Runs and draws frames of a sixtieth of a second.
    void RunFrames(int count = 1);
    /// Runs by the real clock until the window is closed.
    void RunInWindow();

    /// Plays the part of the user for one step: "press:X,Y", "move:X,Y", "release", "tap:X,Y",
    /// "key:LETTER" or "wait:SECONDS". X and Y are in the world.
    void Act(std::string_view step);

    /// Writes the frame that was drawn last.
    void SaveScreen(const Path& png) const;

private:
    void OnLogLine(LogLevel level, std::string_view line);
    void MovePointer(Vec2 pixel);
    void SetButton(bool held);

    Engine engine;
    Handle<SceneView> view;
    std::atomic<bool> failed = false;
};

}  // namespace huevella::tools
