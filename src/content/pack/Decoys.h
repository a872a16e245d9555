#pragma once

#include <array>

#include "engine/core/Color.h"

namespace huevella {

/// How different two colours look: 0 for the same, about 1 for black and white.
float ColorDistance(Color a, Color b);

/// Two cheerful colours that are easy to tell from `right` and from each other. `variety` is any
/// number; different ones give different pairs.
std::array<Color, 2> PickDecoys(Color right, unsigned variety);

}  // namespace huevella
