#pragma once

#include <vector>

#include "engine/particles/ParticleEffect.h"
#include "engine/text/TextLayout.h"

namespace huevella {

/// The looks of the word that rises from a finished line, in world units.
std::vector<TextStyle> PraiseLooks();

/// The burst where a line ends, in world units.
ParticleSettings LineSparkle();

enum class ConfettiSide { Left, Right };

/// A shower fired from that side of the screen, in canvas units.
ParticleSettings Confetti(ConfettiSide side);

}  // namespace huevella
