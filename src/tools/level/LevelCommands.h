#pragma once

#include "gameplay/level/LevelController.h"

/// What a level designer can do to a whole level. A command that throws changes nothing.
namespace huevella::tools::LevelCommands {

/// Takes the missing outlines and areas out of their lists.
void RemoveNullConfigs(LevelController& level);
/// No rule says when two areas are the same, so this too takes out only what is missing.
void RemoveDuplicateColorAreas(LevelController& level);
void SimplifyAllColorAreas(LevelController& level);
/// Logs each area's name and number of boundary points.
void ListPointCount(LevelController& level);
/// Adds a decor object at the origin, for a sprite that is chosen afterwards.
void CreateADecor(LevelController& level);

}  // namespace huevella::tools::LevelCommands
