#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace huevella {

class ShowAOAController;

/// Offers an app-open ad when the player comes back after a long enough absence.
class IngameAOA : public Component {
public:
    static inline Handle<IngameAOA> Instance;

    Handle<ShowAOAController> showAppOpenController;

protected:
    void OnCreate() override;
    void OnPause(bool pause) override;

private:
    bool IsAdDue() const;

    DateTime startPauseGame;
    /// An app-open ad pauses the game too, and its closing is no coming back.
    bool pausedByAppOpenAd = false;
};

}  // namespace huevella
