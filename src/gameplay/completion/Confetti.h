#pragma once

namespace huevella {

/// Fires the HUD's two showers of confetti.
void PlayConfetti();

}  // namespace huevella
