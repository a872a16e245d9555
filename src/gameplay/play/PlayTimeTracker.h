#pragma once

#include "engine/scene/Component.h"

namespace huevella {

/// Measures how long the picture has been open, in seconds.
class PlayTimeTracker final : public Component {
public:
    /// Game time, which stands still in the background.
    float GetTimeInScene() const { return timeSpentInScene; }
    /// That, and the time spent in the background or behind a full-screen ad.
    float GetTotalTimeIncludingAd() const { return timeSpentInScene + adWatchTime; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    float sceneStartTime = 0;
    float timeSpentInScene = 0;
    float adWatchTime = 0;
    float lastTimeInBackground = 0;
};

}  // namespace huevella
