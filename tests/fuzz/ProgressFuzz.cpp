/*
 * Checks that progress which decodes at all survives being saved and read again, picture by
 * picture and category by category. The seeds are a filled-in store and an empty one, and input
 * that does not decode is skipped.
 */
#include "data/formats/ProgressFile.h"
#include "fuzz/Fuzzer.h"

namespace huevella {

std::vector<Bytes> fuzz::Seeds() {
    GameStorage progress;
    for (const int id : {7, 8}) {
        // The reference is to the record in the store, so the lines below fill in what gets
        // encoded.
        PictureData& picture = *progress.pictureDataDict.Set(id, PictureData(id));
        picture.isModified = picture.isCompleted = picture.isUnlocked = picture.isShared = true;
        picture.version = picture.watchAdsCount = picture.currentPaintIndex = id;
    }
    CategoryData& category = *progress.categoryDataDict.Set(4, CategoryData(4));
    category.isUnlocked = category.isRewardReceived = true;
    category.watchAdsCount = category.completedPicturesCount = 2;
    return {EncodeProgress(progress), EncodeProgress({})};
}

void fuzz::Try(ByteView input) {
    const auto progress = DecodeProgress(input);
    if (!progress) return;

    const auto saved = DecodeProgress(EncodeProgress(*progress));
    Require(saved.has_value(), "what was saved can be read");
    for (const auto& [id, picture] : progress->pictureDataDict) {
        const auto kept = saved->pictureDataDict.Find(id);
        Require(kept != nullptr, "saving loses no picture");
        // A stamp that its zone pushes beyond the years 1 to 9999 is made up anew.
        kept->lastModified = picture->lastModified;
        Require(*kept == *picture, "saving changes no picture");
    }
    // Categories are compared whole, with no field set aside as lastModified is for pictures.
    for (const auto& [id, category] : progress->categoryDataDict) {
        const auto kept = saved->categoryDataDict.Find(id);
        Require(kept && *kept == *category, "saving changes no category");
    }
}

}  // namespace huevella
