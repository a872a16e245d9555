#pragma once

#include <string>
#include <string_view>

#include "data/bundles/LevelDescription.h"

namespace huevella {

struct PackedPicture {
    LevelDescription level;
    Bytes thumbnailPng;
};

/// Makes a level of an SVG. Throws a `Refusal` unless it could be played to the end.
PackedPicture PackPicture(std::string_view svg, std::string description);

}  // namespace huevella
