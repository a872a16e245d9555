#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace huevella {

/// Pulses its object without end, to draw the eye.
class ScaleAutomation : public Component {
public:
    /// Seconds to grow, to shrink and to rest.
    float scaleUpDuration = 0.8f;
    float scaleDownDuration = 0.4f;
    float delayDuration = 0.5f;
    /// The scale at the height of the pulse.
    float endValue = 1.07f;

    /// Lets the pulse go on, or holds it where it is.
    void ToggleSequence(bool value) { sequence.SetPaused(!value); }

protected:
    void OnStart() override;

private:
    Tween sequence;
};

}  // namespace huevella
