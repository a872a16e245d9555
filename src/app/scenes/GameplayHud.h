#pragma once

namespace huevella {

class Camera;
class GameplayUIController;
class UndoController;

/// Builds the HUD with its ad gates. The swatches are left for the scene to bind.
GameplayUIController& BuildGameplayHud(Camera& camera, UndoController& undo);

/// The side of the largest square in the middle of the screen that stays clear of the HUD.
float PictureSideInPixels();

}  // namespace huevella
