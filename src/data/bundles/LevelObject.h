#pragma once

#include <string>

#include "data/bundles/LevelDescription.h"
#include "engine/core/Handle.h"

namespace huevella {

class LevelController;

/// Builds a fresh level object. It is inactive, and outlives scene changes until it is given a
/// parent: destroy one that ends up unused. Throws, leaving nothing behind, when the description
/// has a fault or an image that doesn't decode.
LevelController& CreateLevelObject(std::string name, const LevelDescription& description);

/// The same from the bytes of a bundle. Empty, with the reason in the log, when they are no bundle,
/// hold no level, or hold one that could not be played.
Handle<LevelController> OpenLevel(ByteView bundleBytes);

/// The way back, for saving a level that has been edited. Throws when a list has a missing entry.
LevelDescription DescribeLevel(const LevelController& level);

}  // namespace huevella
