#pragma once

#include "gameplay/level/ColorAreaConfig.h"

/// What a level designer can do to one colour area. A command that throws changes nothing.
namespace huevella::tools::ColorAreaCommands {

/// Samples the boundary anew from the spline on the area's object, about ten points to a unit.
void SetBoundaryPoints(ColorAreaConfig& area);
/// Removes every later point that repeats the first.
void RemoveLastDuplicatePoints(ColorAreaConfig& area);
/// Cuts the boundary off at the last point that has come back to the first.
void RemovePointsFromLast(ColorAreaConfig& area);
/// Puts a marker on every boundary point, under a new object "Boundary Points".
void ContextMenu(ColorAreaConfig& area);
void SimplifyBoundaryPoints(ColorAreaConfig& area);
/// Moves the pen's start to the centre of the level that the area is in, if it is in one.
void SetStartPosition(ColorAreaConfig& area);

void RandomizeColor(ColorAreaConfig& area);
void SetColorAreaColor(ColorAreaConfig& area, Color rightColor, Color otherColor1,
                       Color otherColor2);

}  // namespace huevella::tools::ColorAreaCommands
