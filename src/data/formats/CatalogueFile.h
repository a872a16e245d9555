#pragma once

#include <optional>

#include "data/records/Catalogue.h"
#include "engine/core/Bytes.h"

namespace huevella {

/// The catalogue as the service sends it and the game stores it.
Bytes EncodeCatalogue(const CloudGameData& catalogue);

/// Nothing for bytes that are empty or no sound catalogue. Icons and shuffles are not read.
std::optional<CloudGameData> DecodeCatalogue(ByteView bytes);

}  // namespace huevella
