#pragma once

#include <functional>

#include "engine/input/Input.h"

namespace huevella {

/// Runs an engine at 60 frames per game second and plays the part of the finger. Frames follow each
/// other as fast as they can, but take their real time while I/O is outstanding.
class Autopilot {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition has not come true within that much time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);

    /// Pointer input at screen pixels. Each runs the frames that it takes to be seen.
    void Press(Vec2 position);
    void DragTo(Vec2 position, int frames = 1);
    void Release();
    void Tap(Vec2 position);

    void TapKey(Key key);

protected:
    ~Autopilot() = default;

    /// Has the engine run one frame of `FRAME_SECONDS`.
    virtual void RunEngineFrame() = 0;
};

}  // namespace huevella
