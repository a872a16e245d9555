#pragma once

#include <span>

#include "engine/io/Files.h"

namespace huevella {

/// A PNG that shows each of the packed pictures twice, as its thumbnail and finished.
Bytes DrawContactSheet(const Path& packedFolder, std::span<const int> pictureIds);

}  // namespace huevella
