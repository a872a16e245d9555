/*
 * Builds one looping sequence on start and keeps its handle for ToggleSequence; with the default
 * times a cycle lasts 0.8 + 0.4 + 0.5 = 1.7 seconds.
 */
#include "shell/effects/ScaleAutomation.h"

#include "engine/scene/SceneObject.h"

namespace huevella {

void ScaleAutomation::OnStart() {
    sequence = Sequence(*this)
                   .Then(ScaleTo(Object(), endValue, scaleUpDuration).WithEase(Ease::OutQuad))
                   .Then(ScaleTo(Object(), 1.0f, scaleDownDuration).WithEase(Ease::InFlash))
                   .ThenWait(delayDuration)
                   .Looping();
}

}  // namespace huevella
