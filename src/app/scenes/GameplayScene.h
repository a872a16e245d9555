#pragma once

namespace huevella {

/// "Gameplay": the camera, the pen, the HUD and the controllers that play the current picture.
void BuildGameplayScene();

}  // namespace huevella
