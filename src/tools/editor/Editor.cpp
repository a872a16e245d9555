/*
 * Plays a user in front of an engine that it advances frame by frame. Act turns a written step
 * into reported input and runs frames so that the scene can respond. Logged lines arrive in
 * OnLogLine, which on an error sets a flag and asks the application to quit; ThrowIfFailed turns
 * that into an exception after each frame.
 */
#include "tools/editor/Editor.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/render/Rendering.h"
#include "tools/editor/SceneView.h"
#include "tools/support/Pointing.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

constexpr ScreenFormat SCREEN{720, 960, 220};
constexpr int FRAMES_PER_SECOND = 60;
// A move takes a fifth of a second.
constexpr int FRAMES_PER_MOVE = 12;
// Also keeps the frame count of a wait small enough for an int: 3600 seconds are 216000 frames.
constexpr float LARGEST_NUMBER = 3600;
constexpr float VIEW_HALF_HEIGHT = 4;
// The picture screenshot takes the camera a long way back.
constexpr float FAR_CLIP = 5000;
constexpr Color BACKGROUND = Color::Hex(0x2b3040);
// Under the game's popups.
constexpr int VIEW_SORTING_ORDER = -1;
// Above every level: the editor prints the log itself.
constexpr auto NO_LEVEL = LogLevel(int(LogLevel::Exception) + 1);

EngineConfig ConfigFor(const Path& dataFolder, Display display) {
    const Environment environment{
        dataFolder, dataFolder / "cache", dataFolder / "gallery", {}, false};
    return {environment, SCREEN, display, AudioDevice::Silent};
}

// The whole text has to be a number, so "2.5s", " 1" and an empty text are refused. So is "nan",
// because it fails the comparison with the limit.
float ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() &&
        std::abs(number) <= LARGEST_NUMBER) {
        return number;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a number that a step can use", text));
}

Vec2 ParsePixel(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) throw std::invalid_argument(fmt::format("\"{}\" is not X,Y", text));
    // Steps give world positions while the input takes pixels, so this needs the main camera to be
    // in place.
    return MainCamera().WorldToScreen(
        {ParseNumber(text.substr(0, comma)), ParseNumber(text.substr(comma + 1)), 0});
}

}  // namespace

void PrintFault(std::string_view fault) {
    fmt::print(stderr, "{}: {}\n", PROGRAM, fault);
}

Editor::Editor(const Path& dataFolder, Display display) : engine(ConfigFor(dataFolder, display)) {
    Log::SetPrintedLevel(NO_LEVEL);
    Log::OnLine().Add(*this, &Editor::OnLogLine);

    Camera& camera = SceneObject::Create("Main Camera").Add<Camera>();
    camera.Object().SetPosition({0, 0, -10});
    camera.orthographicSize = VIEW_HALF_HEIGHT;
    camera.farClip = FAR_CLIP;
    camera.background = BACKGROUND;

    view = SceneObject::Create("Scene View").Add<SceneView>();
    view->sortingOrder = VIEW_SORTING_ORDER;
    // MovePointer starts from the last reported position, so a first move sets out from the middle
    // of the screen.
    Input::ReportPointerMove(Screen::Size() / 2.0f);
}

void Editor::OnLogLine(LogLevel level, std::string_view line) {
    if (level < LogLevel::Error) {
        return fmt::print("{}{}\n", level == LogLevel::Warning ? "warning: " : "", line);
    }
    // The rest of the frame may bring more errors, which only follow from the first.
    if (!failed.exchange(true)) PrintFault(line);
    Application::RequestQuit();
}

void Editor::ThrowIfFailed() const {
    // Checked before the quit request, since an error sets both and would otherwise be reported as
    // an interruption.
    if (failed) throw ErrorWasLogged();
    if (Application::IsQuitRequested()) throw std::runtime_error("Interrupted");
}

void Editor::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine.RunFrame(1.0 / FRAMES_PER_SECOND, true);
        ThrowIfFailed();
    }
}

void Editor::RunInWindow() {
    engine.Run();
    // A quit request is the normal end here, so ThrowIfFailed, which would call it an
    // interruption, is not used.
    if (failed) throw ErrorWasLogged();
}

void Editor::Act(std::string_view step) {
    const std::string_view verb = step.substr(0, step.find(':'));
    // For "tap:1,2" this is "1,2". A step without a colon would start one past its end, where
    // substr throws, so the start is held at the end.
    const std::string_view argument = step.substr(std::min(step.size(), verb.size() + 1));
    if (verb == "press" || verb == "tap") {
        // The position is reported before the button, so the frame that sees the press has the
        // pointer in place.
        Input::ReportPointerMove(ParsePixel(argument));
        SetButton(true);
        if (verb == "tap") SetButton(false);
    } else if (verb == "move") {
        MovePointer(ParsePixel(argument));
    } else if (step == "release") {
        // The whole step was compared, not just the verb, so "release:1,2" is refused.
        SetButton(false);
    } else if (verb == "key" && argument.size() == 1 && argument[0] >= 'A' && argument[0] <= 'Z') {
        // Down for one frame and up for one, so that both changes are seen. The key is found by
        // counting on from A: "C" is Key::A + 2.
        for (const bool held : {true, false}) {
            Input::ReportKey(Key(int(Key::A) + argument[0] - 'A'), held);
            RunFrames();
        }
    } else if (verb == "wait") {
        // Rounded to whole frames: 0.5 seconds are 30, while 0.005 seconds or a negative time run
        // none.
        RunFrames(static_cast<int>(std::lround(ParseNumber(argument) * FRAMES_PER_SECOND)));
    } else {
        throw std::invalid_argument(fmt::format("There is no step \"{}\"", step));
    }
}

void Editor::MovePointer(Vec2 pixel) {
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= FRAMES_PER_MOVE; ++frame) {
        // Equal steps along a straight line: from x 0 to 120 the pointer stops at 10, 20 and so
        // on, and the last frame lands exactly on the target.
        Input::ReportPointerMove(glm::mix(from, pixel, float(frame) / FRAMES_PER_MOVE));
        RunFrames();
    }
}

void Editor::SetButton(bool held) {
    Input::ReportPointerButton(held);
    RunFrames();
}

void Editor::SaveScreen(const Path& png) const {
    WriteOrThrow(png, EncodePng(Rendering::ReadScreen()));
}

}  // namespace huevella::tools
