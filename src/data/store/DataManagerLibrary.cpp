/*
 * Keeps the in-progress and completed sets in step with the player's work, and tells the handlers
 * registered for a picture when it changes. Both sets order and find pictures by their
 * last-modified stamp, so a stamp may change only while the picture is out of them. The sets live
 * in memory and are rebuilt from the records' flags by `BuildData`.
 */
#include "data/store/DataManager.h"
#include "data/util/DateTimeAdapter.h"

namespace huevella {

const std::vector<CloudCategory>& DataManager::LibraryCloudCategories() const {
    // Before the library is found, callers get this empty list and can loop over it without a
    // check.
    static const std::vector<CloudCategory> none;
    return libraryCloudCategories ? *libraryCloudCategories : none;
}

void DataManager::AddPictureToInprogress(std::shared_ptr<SLPictureData> slPictureData) {
    // A set finds a picture by its stamp, so it must be in neither while the stamp changes.
    inprogressPictureIndexedSet.Remove(slPictureData);
    // The lookup goes by stamp and may hit another picture with the same one, so the id decides
    // whether it is really this picture.
    const int position = completedPictureIndexedSet.IndexOfKey(slPictureData);
    const bool isAlsoCompleted =
        position >= 0 && completedPictureIndexedSet[position]->Id() == slPictureData->Id();
    if (isAlsoCompleted) completedPictureIndexedSet.Remove(slPictureData);

    slPictureData->SetLastModified(DateTimeAdapter::Instance().Now());
    inprogressPictureIndexedSet.Add(slPictureData);
    // A finished picture that is coloured again is put back under its new stamp, and so stands in
    // both sets.
    if (isAlsoCompleted) completedPictureIndexedSet.Add(slPictureData);
}

void DataManager::AddPictureToCompleted(std::shared_ptr<SLPictureData> slPictureData) {
    // Both removals must come before the new stamp, for they look the picture up by the old one.
    inprogressPictureIndexedSet.Remove(slPictureData);
    completedPictureIndexedSet.Remove(slPictureData);
    slPictureData->SetLastModified(DateTimeAdapter::Instance().Now());
    completedPictureIndexedSet.Add(slPictureData);
}

void DataManager::RemovePictureFromInprogress(std::shared_ptr<SLPictureData> slPictureData) {
    inprogressPictureIndexedSet.Remove(slPictureData);
}

void DataManager::RemovePictureFromCompleted(std::shared_ptr<SLPictureData> slPictureData) {
    completedPictureIndexedSet.Remove(slPictureData);
}

void DataManager::ClearImageData(int id) {
    RemovePictureTextureCallback({id, PictureFormat::CURRENT});
    InvokePictureUpdatedEventHandlers(id);
    // For an unknown id the wrapper would hold no picture to reset. The waiting thumbnail
    // callbacks are dropped and the handlers told even then.
    if (!GetCloudPictureById(id)) return;

    // This is a new wrapper, not the object in the set; the removal works because it matches by
    // stamp and not by address.
    const auto picture = GetSLPictureDataById(id);
    if (picture->IsCompleted()) {
        RemovePictureFromCompleted(picture);
    } else {
        RemovePictureFromInprogress(picture);
    }
    picture->SetIsModified(false);
    picture->SetIsCompleted(false);
}

void DataManager::RegisterPictureUpdatedEventHandler(int pictureId, Callback<int> handler) {
    pictureUpdatedEventHandlers[pictureId].Add(std::move(handler));
}

void DataManager::UnregisterPictureUpdatedEventHandler(int pictureId,
                                                       const Callback<int>& handler) {
    const auto handlers = pictureUpdatedEventHandlers.find(pictureId);
    if (handlers == pictureUpdatedEventHandlers.end()) return;
    handlers->second.Remove(handler);
    // Dropping the empty list keeps the map from growing with each picture that was once shown.
    if (handlers->second.IsEmpty()) pictureUpdatedEventHandlers.erase(handlers);
}

void DataManager::InvokePictureUpdatedEventHandlers(int pictureId) {
    const auto handlers = pictureUpdatedEventHandlers.find(pictureId);
    if (handlers != pictureUpdatedEventHandlers.end()) handlers->second.Call(pictureId);
}

}  // namespace huevella
