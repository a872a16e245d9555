/*
 * Grows the object to 1.1 and, when that tween completes, starts a second one back to 1, which
 * takes 2 seconds in all by default.
 */
#include "shell/effects/ButtonScaleEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace huevella {

constexpr float PULSE_SCALE = 1.1f;

void ButtonScaleEffect::StartScaleEffect() {
    Object().SetLocalScale(1);
    ScaleTo(Object(), PULSE_SCALE, scaleDuration)
        .WithEase(Ease::Linear)
        .OnComplete({*this, &ButtonScaleEffect::ScaleBack});
}

void ButtonScaleEffect::ScaleBack() {
    ScaleTo(Object(), 1.0f, scaleDuration).WithEase(Ease::Linear);
}

void ButtonScaleEffect::StopScaleEffect() {
    // Stopped before the scale is reset, or a running tween would overwrite it.
    StopTweens(Object());
    Object().SetLocalScale(1);
}

}  // namespace huevella
