#pragma once

#include <optional>

#include "data/records/Progress.h"
#include "engine/core/Bytes.h"

namespace huevella {

Bytes EncodeProgress(const GameStorage& progress);

/// Nothing for bytes that are empty or no sound progress file. A record whose date is missing or
/// unreadable is stamped with the present time.
std::optional<GameStorage> DecodeProgress(ByteView bytes);

}  // namespace huevella
