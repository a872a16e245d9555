/*
 * Turns the built-in game data and the list of segments into FlatBuffers and back. Each has a root
 * table and an identifier of its own, so bytes of one kind are refused when they are read as the
 * other. The catalogue lies inside its outer buffer as a complete buffer, which EncodeCatalogue
 * makes and DecodeCatalogue reads.
 */
#include "data/formats/BuiltInFiles.h"

#include "data/formats/CatalogueFile.h"
#include "data/formats/FlatBufferSupport.h"
#include "data/schema/BuiltInData_generated.h"

namespace huevella {
namespace {

using namespace FBS_BuiltIn;
using flatbuffers::FlatBufferBuilder;

// A FlatBuffers identifier is exactly four characters long.
constexpr const char* CATALOGUE_IDENTIFIER = "HVCA";
constexpr const char* SEGMENTS_IDENTIFIER = "HVSG";

auto WriteSegment(FlatBufferBuilder& builder, const PictureBinarySegment& segment) {
    return CreateSegmentFlat(builder, segment.id, segment.version, segment.index, segment.length);
}

PictureBinarySegment ReadSegment(const SegmentFlat& segment) {
    return {segment.id(), segment.version(), segment.index(), segment.length()};
}

}  // namespace

Bytes EncodeBuiltInCatalogue(const CachedGameData& data) {
    FlatBufferBuilder builder;
    const auto catalogue = builder.CreateVector(EncodeCatalogue(data.cloudGameData));
    const auto dataUrl = builder.CreateString(data.dataUrl);
    return FinishedBytes(builder, CreateCatalogueFlat(builder, catalogue, dataUrl),
                         CATALOGUE_IDENTIFIER);
}

std::optional<CachedGameData> DecodeBuiltInCatalogue(ByteView bytes) {
    const auto* file = VerifiedRoot<CatalogueFlat>(bytes, CATALOGUE_IDENTIFIER);
    if (!file) return std::nullopt;
    // To the check of the outer buffer the catalogue is a plain run of bytes. The offsets within
    // it are checked only here, so this step can fail although the first one passed.
    auto catalogue = DecodeCatalogue({file->catalogue()->data(), file->catalogue()->size()});
    if (!catalogue) return std::nullopt;
    return CachedGameData{std::move(*catalogue), file->data_url()->str()};
}

Bytes EncodeSegmentList(const CachedPictureBinarySegments& list) {
    FlatBufferBuilder builder;
    // The segment tables are finished before their vector is begun, because a FlatBufferBuilder
    // cannot build one inside the other.
    const auto segments = builder.CreateVector(WriteEach(builder, list.segments, WriteSegment));
    const auto dataUrl = builder.CreateString(list.dataUrl);
    return FinishedBytes(builder, CreateSegmentListFlat(builder, segments, dataUrl),
                         SEGMENTS_IDENTIFIER);
}

std::optional<CachedPictureBinarySegments> DecodeSegmentList(ByteView bytes) {
    const auto* file = VerifiedRoot<SegmentListFlat>(bytes, SEGMENTS_IDENTIFIER);
    if (!file) return std::nullopt;
    return CachedPictureBinarySegments{ReadEach(file->segments(), ReadSegment),
                                       file->data_url()->str()};
}

}  // namespace huevella
