#pragma once

#include <optional>

#include "data/records/BuiltInData.h"
#include "engine/core/Bytes.h"

namespace huevella {

/// The packed folder among the assets, and where the built-in data lies in a packed folder.
constexpr const char* CONTENT_ASSETS = "content";
constexpr const char* BUILT_IN_CATALOGUE_FILE = "Data/CachedGameData";
constexpr const char* BUILT_IN_SEGMENTS_FILE = "Data/CachedPictureBinarySegments";
/// Nothing but PNG files, one after the other.
constexpr const char* BUILT_IN_THUMBNAILS_FILE = "PreloadPictureSegments.dat";

Bytes EncodeBuiltInCatalogue(const CachedGameData& data);
/// Nothing for bytes that are damaged or of another kind.
std::optional<CachedGameData> DecodeBuiltInCatalogue(ByteView bytes);

Bytes EncodeSegmentList(const CachedPictureBinarySegments& list);
/// Nothing for bytes that are damaged or of another kind.
std::optional<CachedPictureBinarySegments> DecodeSegmentList(ByteView bytes);

}  // namespace huevella
