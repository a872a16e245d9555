/*
 * Keeps two times apart: game time since the start, refreshed on each update, and real time
 * between a pause and its resume, which game time would miss.
 */
#include "gameplay/play/PlayTimeTracker.h"

#include "engine/core/Clock.h"

namespace huevella {

void PlayTimeTracker::OnStart() {
    sceneStartTime = static_cast<float>(Clock::GameSeconds());
    adWatchTime = 0;
}

void PlayTimeTracker::OnUpdate() {
    timeSpentInScene = static_cast<float>(Clock::GameSeconds()) - sceneStartTime;
}

void PlayTimeTracker::OnPause(bool paused) {
    const auto now = static_cast<float>(Clock::RealSeconds());
    if (paused) {
        lastTimeInBackground = now;
    } else {
        adWatchTime += now - lastTimeInBackground;
    }
}

}  // namespace huevella
