/*
 * Switches both of the HUD's effects on before playing them, so the HUD must exist by the time of
 * the call.
 */
#include "gameplay/completion/Confetti.h"

#include "engine/particles/ParticleEffect.h"
#include "gameplay/hud/GameplayUIController.h"

namespace huevella {

void PlayConfetti() {
    const GameplayUIController& hud = *GameplayUIController::Instance;
    for (const auto& effect : {hud.confettiEffect1, hud.confettiEffect2}) {
        effect->Object().SetActive(true);
        effect->Play();
    }
}

}  // namespace huevella
