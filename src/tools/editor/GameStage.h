#pragma once

namespace huevella {
class GameplayController;
class LevelController;
}  // namespace huevella

// Some tools are meant for a scene of the game. These put just enough of it into the editor's.
namespace huevella::tools {

/// A play loop that loads no level and looks through the main camera. There is only ever one.
GameplayController& StagePlayLoop();

/// Shows the level as a finished picture, and gives the play loop its colour areas.
void StagePicture(const LevelController& level);

/// The templates, the sounds and the pens that the game's popups count on.
void StagePopups();

}  // namespace huevella::tools
