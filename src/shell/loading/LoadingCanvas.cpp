/*
 * Adds up frame time for the startup check and switches the overlay panel, with later instances
 * destroying themselves.
 */
#include "shell/loading/LoadingCanvas.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "services/config/RemoteConfigManager.h"

namespace huevella {

constexpr float TIMER_LIMIT_SECONDS = 1000;

void LoadingCanvas::OnCreate() {
    if (Instance) return Destroy();
    Instance = this;
}

void LoadingCanvas::OnUpdate() {
    // Counting ends just past 1000 seconds, so the configured startup delay has to stay within
    // that limit.
    if (timer <= TIMER_LIMIT_SECONDS) timer += Clock::DeltaSeconds();
}

void LoadingCanvas::Toggle(bool value) {
    loadingPanel->SetActive(value);
}

bool LoadingCanvas::CheckTimerOverInterstitialStartupSeconds() const {
    return timer >= static_cast<float>(RemoteConfigManager::InterstitialFromStartupSeconds());
}

}  // namespace huevella
