/*
 * Turns seconds and gestures into whole engine frames. All waiting goes through RunFrames, which
 * lets outstanding work catch up before each frame, and input is reported before the frames that
 * should see it.
 */
#include "support/Autopilot.h"

#include "engine/async/MainThread.h"

namespace huevella {
namespace {

int FramesIn(double seconds) {
    // Rounding keeps a quotient just below a whole number from losing a frame: 0.1 s is 6 frames.
    return static_cast<int>(std::lround(seconds / Autopilot::FRAME_SECONDS));
}

}  // namespace

void Autopilot::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        OutstandingWork::WaitForAll(FRAME_SECONDS);
        RunEngineFrame();
    }
}

void Autopilot::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Autopilot::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and again after the last.
    for (int left = FramesIn(limitSeconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrames();
    }
    return true;
}

void Autopilot::Press(Vec2 position) {
    Input::ReportPointerMove(position);
    Input::ReportPointerButton(true);
    RunFrames();
}

void Autopilot::DragTo(Vec2 position, int frames) {
    const Vec2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the pointer goes to 1/4, 2/4, 3/4 and then exactly the target.
        Input::ReportPointerMove(glm::mix(from, position, float(frame) / float(frames)));
        RunFrames();
    }
}

void Autopilot::Release() {
    Input::ReportPointerButton(false);
    RunFrames();
}

void Autopilot::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Autopilot::TapKey(Key key) {
    Input::ReportKey(key, true);
    Input::ReportKey(key, false);
    RunFrames(2);
}

}  // namespace huevella
