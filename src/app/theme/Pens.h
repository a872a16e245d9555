#pragma once

#include "gameplay/pens/PenData.h"

namespace huevella {

/// The game's pens. Each lies along +X with its point on the origin, so it turns about its point.
/// Draw its layers in this order: shadow, tip, colour, shell.
GamePenData PenCatalogue();

}  // namespace huevella
