#pragma once

namespace huevella {

class GameplayUIController;
class PenController;
class TutorialController;

/// Builds the tutorial's four lessons on the HUD. Each is a card where the dialogue would be, and a
/// hand that acts the lesson out where it is to be done. None of it stops the pointer.
TutorialController& BuildTutorialOverlays(GameplayUIController& hud, const PenController& pen);

}  // namespace huevella
