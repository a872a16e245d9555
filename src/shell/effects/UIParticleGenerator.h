#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace huevella {

/// Each time it is enabled, sends up a burst of small pictures that wriggle as they rise.
class UIParticleGenerator : public Component {
public:
    std::vector<Sprite> particleSprites;
    /// Of one particle.
    Vec2 size{40, 40};
    float delayBetweenParticles = 0.1f;
    int particlesCount = 0;

protected:
    void OnEnable() override { StartRoutine(EmitBurst()); }

private:
    Routine EmitBurst();
    void EmitParticle();
};

}  // namespace huevella
