#pragma once

namespace huevella {

class GameplayUIController;
class MediaSharing;

/// Builds the end of the gameplay scene: the completion panel with its toast, as the last child of
/// the HUD's canvas, the confetti, and the `CameraShot`.
///
/// It needs the HUD's `canvas`, and sets its `completePanel`, `completeFrame`, `confettiEffect1`
/// and `confettiEffect2`. The result is for `GameplayController::mediaSharing`.
MediaSharing& BuildCompletionScreen(GameplayUIController& hud);

}  // namespace huevella
