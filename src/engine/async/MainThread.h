#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace huevella {

/// Scene objects, routines, tweens, textures and preferences belong to the main thread.
bool IsMainThread();

/// From any thread: runs `work` on the main thread early in a coming frame, paused or not.
void PostToMainThread(Callback<> work);

/// Held while another thread works on something that the game waits for. A driver that runs frames
/// faster than real time slows down to it while any exists, so time-outs keep their meaning.
class OutstandingWork {
public:
    OutstandingWork();
    OutstandingWork(const OutstandingWork&) : OutstandingWork() {}
    ~OutstandingWork();

    /// True while any exists or something posted has not run.
    static bool Any();

    /// Sleeps until none exists, for `seconds` at most.
    static void WaitForAll(double seconds);
};

/// For the frame loop: runs what was posted so far.
void RunPostedWork();

}  // namespace huevella
