/*
 * Turns the loaded catalogue and progress into lookup tables, lists of free and ad pictures, and
 * the sets of played pictures, then writes both stores back. The tables hold plain pointers into
 * the catalogue in `cloudStorage`, so they must be emptied before it is replaced and refilled
 * afterwards. The steps of the build depend on their order: the pictures are indexed first, and
 * the library view must be found before its pictures are listed, or the list would come out empty.
 */
#include "data/store/DataManager.h"
#include "platform/firebase/Crashlytics.h"

namespace huevella {
namespace {

/// The library shows this category, but none of its pictures is ever suggested.
constexpr int UNSUGGESTED_CATEGORY = 283;

void Breadcrumb(std::string_view text) {
    platform::Crashlytics::Instance().Log(text);
}

}  // namespace

void DataManager::BuildData() {
    Breadcrumb("Start BuildData");
    // The index steps below dereference the optional without a check, so a start without a
    // catalogue goes on with an empty one.
    if (!cloudStorage.mainGameData) cloudStorage.mainGameData.emplace();
    ForgetBuiltData();

    Breadcrumb("Build Data: Cloud Picture");
    IndexPictures();
    Breadcrumb("Build Data: SLCategory Init");
    IndexCategories();
    Breadcrumb("Build Data: Cloud Categories");
    FindLibrary();
    Breadcrumb("Build Data: build ads & free picture list");
    ListLibraryPictures();
    Breadcrumb("Build Data: Inprogress & Completed");
    ListPlayedPictures();

    Breadcrumb("SaveCloudStorage");
    SaveMainCloudStorageFlatBuffer();
    Breadcrumb("SaveGameStorage");
    SaveGameStorageFlatBuffer();
}

void DataManager::ReplaceCatalogue(CloudGameData catalogue) {
    // The tables point into the old catalogue.
    ForgetBuiltData();
    // From here until the next `BuildData` the tables stay empty.
    cloudStorage.mainGameData = std::move(catalogue);
}

// The ready and loaded picture ids are left alone: they are plain ids from this run and don't
// point into the catalogue.
void DataManager::ForgetBuiltData() {
    cloudPictureDict.clear();
    cloudCategoryDict.clear();
    libraryCloudCategories = nullptr;
    freePicturesDictByCategory.clear();
    libraryFreePictureIds.Clear();
    libraryAdsPictureIds.Clear();
    inprogressPictureIndexedSet.Clear();
    completedPictureIndexedSet.Clear();
}

void DataManager::IndexPictures() {
    const auto& pictures = cloudStorage.mainGameData->pictures;
    cloudPictureDict.reserve(pictures.size());
    // Each address holds only while the vector is neither resized nor replaced. If an id occurs
    // twice, the later picture wins.
    for (const CloudPicture& picture : pictures) cloudPictureDict[picture.id] = &picture;
}

void DataManager::IndexCategories() {
    for (const CloudView& view : cloudStorage.mainGameData->views) {
        for (const CloudCategory& category : view.categories) {
            cloudCategoryDict[category.id] = &category;
            // The records made here become part of the progress that `BuildData` saves at its end.
            GenerateCategoryDataIfNeed(category.id);
        }
    }
}

void DataManager::FindLibrary() {
    for (const CloudView& view : cloudStorage.mainGameData->views) {
        if (view.id == HOME_VIEW) libraryCloudCategories = &view.categories;
    }
}

void DataManager::ListLibraryPictures() {
    for (const CloudCategory& category : LibraryCloudCategories()) {
        if (category.isBonus || category.id == UNSUGGESTED_CATEGORY) continue;
        if (category.pictureIds.empty()) continue;

        // A category that is listed twice gets one list with the pictures of both.
        PictureList& freePictures = freePicturesDictByCategory[category.id];
        // With an ad picture 4 and a free picture 7, 4 goes only to the ad ids, while 7 goes to
        // the free ids and the category's own list. A picture of another type lands in neither,
        // and a category without free pictures keeps an empty list.
        for (const int id : category.pictureIds) {
            const CloudPicture* picture = GetCloudPictureById(id);
            if (!picture) continue;
            if (picture->type == PictureType::Ads) libraryAdsPictureIds.Add(id);
            if (picture->type != PictureType::Free) continue;
            libraryFreePictureIds.Add(id);
            freePictures.push_back(std::make_shared<SLPictureData>(picture));
            freePictures.back()->categoryId = category.id;
        }
    }
}

void DataManager::ListPlayedPictures() {
    for (const auto& [id, record] : gameStorage.pictureDataDict) {
        // A record that was never coloured, or whose picture has left the catalogue, is not listed
        // but stays in the progress. The completed flag wins, so a picture with both flags goes to
        // the completed set alone.
        if ((!record->isModified && !record->isCompleted) || !GetCloudPictureById(id)) continue;
        auto& set = record->isCompleted ? completedPictureIndexedSet : inprogressPictureIndexedSet;
        set.Add(GetSLPictureDataById(id));
    }
}

}  // namespace huevella
