#pragma once

#include "engine/scene/Component.h"

namespace huevella {

/// One pulse of a button, on request.
class ButtonScaleEffect : public Component {
public:
    /// Seconds, each way.
    float scaleDuration = 1;

    void StartScaleEffect();
    /// Puts the button back to its own size at once.
    void StopScaleEffect();

private:
    void ScaleBack();
};

}  // namespace huevella
