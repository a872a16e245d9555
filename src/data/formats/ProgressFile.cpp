/*
 * Converts the player's progress between its two record maps and a FlatBuffer. Each entry is
 * stored as a small table with the map's key and an element table with the record's fields.
 * Reading verifies the buffer, then fills each map through ReadEntries, where one StampReader
 * serves all pictures of the file.
 */
#include "data/formats/ProgressFile.h"

#include <fmt/format.h>

#include "data/formats/FlatBufferSupport.h"
#include "data/schema/Progress_generated.h"

namespace huevella {
namespace {

using namespace FBS_GameData;
using flatbuffers::FlatBufferBuilder;
using flatbuffers::Offset;

// The offset is the local time less the same moment in UTC, rounded to whole minutes. The sign is
// written apart from the digits, as it would be lost in the division for less than an hour: -30
// gives -00:30, and 330 gives +05:30.
std::string WithZoneOffset(DateTime local) {
    const auto minutes = std::chrono::round<std::chrono::minutes>(local - local.ToUtc()).count();
    return fmt::format("{}{}{:02}:{:02}", local.ToIso(), minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

Offset<PictureDataFlat> WritePictureProgress(FlatBufferBuilder& builder,
                                             const RecordMap<PictureData>::Entry& entry) {
    const PictureData& record = *entry.second;
    // The stamp's text must be finished before the element table is begun, and the element before
    // the entry that points to it.
    const auto lastModified = builder.CreateString(WithZoneOffset(record.lastModified));
    const auto element =
        CreatePictureDataElementFlat(builder, record.id, record.version, record.isModified,
                                     record.isCompleted, record.isUnlocked, record.isShared,
                                     record.watchAdsCount, record.currentPaintIndex, lastModified);
    return CreatePictureDataFlat(builder, entry.first, element);
}

Offset<CategoryDataFlat> WriteCategoryProgress(FlatBufferBuilder& builder,
                                               const RecordMap<CategoryData>::Entry& entry) {
    const CategoryData& record = *entry.second;
    const auto element =
        CreateCategoryDataElementFlat(builder, record.id, record.isUnlocked, record.watchAdsCount,
                                      record.isRewardReceived, record.completedPicturesCount);
    return CreateCategoryDataFlat(builder, entry.first, element);
}

/// Reads stamps. Those it has to make up all differ, or a set would keep only one of the pictures.
class StampReader {
public:
    DateTime Read(const flatbuffers::String* text) {
        if (const auto stamp = text ? DateTime::FromIso(text->string_view()) : std::nullopt) {
            return *stamp;
        }
        // Taken for a stamp that is missing or cannot be parsed. If the last made-up stamp was
        // tick 1000 and the clock still shows 1000, this gives 1001; if it shows 1500, 1500.
        // Made-up stamps thus keep rising even when the clock stands still or is set back.
        return madeUp = std::max(DateTime::Now(), madeUp + Ticks(1));
    }

private:
    // The last stamp made up. It has to outlive the single call, which is why the reader is handed
    // on by reference.
    DateTime madeUp;
};

PictureData ReadPictureProgress(const PictureDataElementFlat& element, StampReader& stamps) {
    PictureData record;
    record.id = element.id();
    record.version = element.version();
    record.isModified = element.is_modified();
    record.isCompleted = element.is_completed();
    record.isUnlocked = element.is_unlocked();
    record.isShared = element.is_shared();
    record.watchAdsCount = element.watch_ads_count();
    record.currentPaintIndex = element.current_paint_index();
    record.lastModified = stamps.Read(element.last_modified());
    return record;
}

CategoryData ReadCategoryProgress(const CategoryDataElementFlat& element) {
    CategoryData record(element.id());
    record.isUnlocked = element.is_unlocked();
    record.watchAdsCount = element.watch_ads_count();
    record.isRewardReceived = element.is_reward_received();
    record.completedPicturesCount = element.completed_pictures_count();
    return record;
}

// Entries are filed under the key of the entry, not the id inside the element. Where a key comes
// twice, the later record wins but keeps the earlier place: keys 7, 3, 7 give the order 7, 3, with
// the last record under 7.
template <class Entries, class Record, class Read>
void ReadEntries(const Entries* entries, RecordMap<Record>& records, Read read) {
    if (!entries) return;
    for (const auto* entry : *entries) {
        // An entry without an element is skipped and leaves no key behind.
        if (entry->data()) records.Set(entry->id(), read(*entry->data()));
    }
}

}  // namespace

Bytes EncodeProgress(const GameStorage& progress) {
    // The order of creation decides the bytes, and they must match those of other writers.
    FlatBufferBuilder builder(FLAT_BUILDER_CAPACITY);
    // The entry tables are made pictures first, but the two vectors below categories first. Both
    // orders shape the bytes and must stay as they are.
    const auto pictureEntries = WriteEach(builder, progress.pictureDataDict, WritePictureProgress);
    const auto categoryEntries =
        WriteEach(builder, progress.categoryDataDict, WriteCategoryProgress);
    const auto categories = builder.CreateVector(categoryEntries);
    const auto pictures = builder.CreateVector(pictureEntries);
    return FinishedBytes(builder, CreateGameStorageFlat(builder, pictures, categories));
}

std::optional<GameStorage> DecodeProgress(ByteView bytes) {
    // Bytes that fail the check give nothing, whereas a sound file without entries gives an empty
    // progress, so a caller can tell the two apart.
    const auto* file = VerifiedRoot<GameStorageFlat>(bytes);
    if (!file) return std::nullopt;

    GameStorage progress;
    StampReader stamps;
    // Pictures are read in stored order, so made-up stamps rise in that order too.
    ReadEntries(file->picture_data_dict(), progress.pictureDataDict,
                [&](const auto& element) { return ReadPictureProgress(element, stamps); });
    ReadEntries(file->category_data_dict(), progress.categoryDataDict, ReadCategoryProgress);
    return progress;
}

}  // namespace huevella
