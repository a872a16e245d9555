#pragma once

#include "engine/scene/Component.h"

namespace huevella {

/// The overlay that covers the screen while a picture is fetched. Since it is there from the start,
/// it also knows how long the game has been running.
class LoadingCanvas : public Component {
public:
    /// The first one stays in charge while it lives.
    static inline Handle<LoadingCanvas> Instance;

    Handle<SceneObject> loadingPanel;

    /// Shows or hides the overlay.
    void Toggle(bool value);

    /// True once the game has run long enough for its first interstitial.
    bool CheckTimerOverInterstitialStartupSeconds() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float timer = 0;
};

}  // namespace huevella
