#pragma once

#include <cstdint>

#include "data/records/Catalogue.h"

namespace huevella {

/// The catalogue that ships with the game, for a first start without a network.
struct CachedGameData {
    CloudGameData cloudGameData;
    /// Where it came from. It must not be empty: it marks that a local catalogue exists.
    std::string dataUrl;
};

/// Where one thumbnail's PNG lies in the blob that ships with the game.
struct PictureBinarySegment {
    int id = 0;
    int version = 0;
    std::int64_t index = 0;
    std::int64_t length = 0;

    bool operator==(const PictureBinarySegment&) const = default;
};

struct CachedPictureBinarySegments {
    std::vector<PictureBinarySegment> segments;
    /// Names this set of thumbnails: they are extracted again only when it changes.
    std::string dataUrl;
};

}  // namespace huevella
