#pragma once

namespace huevella {

class Camera;
class GameplayUIController;

/// Builds the HUD with its ad gates. Undo's gate and the swatches are left for the scene to bind.
GameplayUIController& BuildGameplayHud(Camera& camera);

/// The side of the largest square in the middle of the screen that stays clear of the HUD.
float PictureSideInPixels();

}  // namespace huevella
