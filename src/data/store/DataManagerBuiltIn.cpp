/*
 * Supplies the data that ships with the app: a catalogue to fall back on, and a blob of thumbnails
 * that is cut into one file per picture. Reading, decoding and writing run on workers, while the
 * store's own members are touched only outside them. Both routines raise their completion signal
 * even when a file is missing or damaged, so a wait for it can't hang on bad data. A saved version
 * marker keeps the same blob from being unpacked at each start.
 */
#include "data/formats/BuiltInFiles.h"
#include "data/state/GamePlayerPrefs.h"
#include "data/store/DataManager.h"
#include "engine/async/Worker.h"
#include "engine/io/Assets.h"

namespace huevella {
namespace {

Bytes ReadBuiltIn(const char* file) {
    return Files::Read(DataManager::APP_DATA_PATH() / file).value_or(Bytes());
}

std::optional<CachedGameData> ReadCatalogue() {
    return DecodeBuiltInCatalogue(ReadBuiltIn(BUILT_IN_CATALOGUE_FILE));
}

std::optional<CachedPictureBinarySegments> ReadSegmentList() {
    return DecodeSegmentList(ReadBuiltIn(BUILT_IN_SEGMENTS_FILE));
}

Bytes ReadThumbnailBlob() {
    return ReadBuiltIn(BUILT_IN_THUMBNAILS_FILE);
}

// Comparing with what is left after the index avoids adding two numbers from the file. In a blob
// of 100 bytes, index 90 allows length 10 but not 11; index 120 leaves -20, which no positive
// length fits.
bool LiesWithin(const PictureBinarySegment& segment, ByteView blob) {
    return segment.index >= 0 && segment.length > 0 &&
           segment.length <= std::ssize(blob) - segment.index;
}

}  // namespace

Path DataManager::APP_DATA_PATH() {
    return Assets::PathOf(CONTENT_ASSETS);
}

Routine DataManager::LoadFromBuild() {
    // If decoding fails, the catalogue and its version stay as they were.
    if (auto builtIn = co_await ComputeOnWorker(ReadCatalogue)) {
        ReplaceCatalogue(std::move(builtIn->cloudGameData));
        GamePlayerPrefs::SetCurrentDataVersion(builtIn->dataUrl);
    }
    SetLoadMainDataCompletionSource(true);
}

Routine DataManager::ReadCachedPictureBinarySegments() {
    readyPictureIds.Clear();
    auto list = co_await ComputeOnWorker(ReadSegmentList);
    if (list && list->dataUrl != GamePlayerPrefs::CurrentBinarySegmentVersion()) {
        // Without the blob the marker stays as it is, so that the next start tries again.
        if (Bytes blob = co_await ComputeOnWorker(ReadThumbnailBlob); !blob.empty()) {
            // Only the segments and the blob are moved away; the list's `dataUrl` is still needed
            // for the marker. That is set after the extraction has ended, so an interrupted one is
            // repeated.
            const auto extraction = ExtractSegmentsData(std::move(list->segments), std::move(blob));
            const std::vector<int> extracted = co_await extraction;
            readyPictureIds.UnionWith(extracted);
            GamePlayerPrefs::SetCurrentBinarySegmentVersion(list->dataUrl);
        }
    }
    SetLoadBinarySegmentCompletionSource(true);
}

Signal<std::vector<int>> DataManager::ExtractSegmentsData(
    std::vector<PictureBinarySegment> segments, Bytes cachedSegmentData) const {
    // The store belongs to the main thread, so all that needs it is decided here.
    std::erase_if(segments, [&](const PictureBinarySegment& segment) {
        // A picture that already has a progress record is skipped, so the progress must have been
        // read before this runs.
        return gameStorage.pictureDataDict.Contains(segment.id) ||
               !LiesWithin(segment, cachedSegmentData);
    });
    // The task owns the segments and the blob and calls only static methods, so it needs nothing
    // from the store while it runs.
    return ComputeOnWorker([segments = std::move(segments), blob = std::move(cachedSegmentData)] {
        EnsureDirectoriesCreated();
        std::vector<int> extracted;
        for (const PictureBinarySegment& segment : segments) {
            // An existing thumbnail is kept and its id is not reported. This also skips the second
            // of two segments with one id.
            if (IsOriginalBinaryDataPictureExists(segment.id)) continue;
            SavePictureBinaryData(segment.id,
                                  ByteView(blob).subspan(segment.index, segment.length));
            extracted.push_back(segment.id);
        }
        return extracted;
    });
}

void DataManager::EnsureDirectoriesCreated() {
    std::error_code ignored;
    std::filesystem::create_directories(THUMBNAIL_PATH(), ignored);
}

}  // namespace huevella
