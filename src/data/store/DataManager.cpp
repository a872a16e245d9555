/*
 * Answers lookups by id in the catalogue and in the player's progress, and makes the wrappers that
 * join the two. Catalogue lookups return borrowed pointers, null for an unknown id. Progress
 * records are handed out as shared pointers; some lookups create a missing record, while others
 * leave the storage as it is.
 */
#include "data/store/DataManager.h"

#include "data/service/APIRestClient.h"

namespace huevella {
namespace {

template <class Record>
const Record* FindIn(const std::unordered_map<int, const Record*>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

template <class Record>
std::shared_ptr<Record> FindOrAdd(RecordMap<Record>& records, int id) {
    // The id also goes into the constructor, so that a new record agrees with its key. A new
    // PictureData is stamped with the present time as well.
    auto record = records.Find(id);
    return record ? record : records.Set(id, Record(id));
}

}  // namespace

DataManager::DataManager()
    : inprogressPictureIndexedSet(SlPictureDataByLastModifiedComparer::Compare),
      completedPictureIndexedSet(SlPictureDataByLastModifiedComparer::Compare) {}

DataManager& DataManager::Instance() {
    static DataManager instance;
    return instance;
}

std::string DataManager::PrefixUrl() const {
    // The built-in copy names no address, and the one kept from an earlier run may name one that
    // has gone: the files of those are fetched from the service that this run is set to use.
    if (!isCatalogueFromService) return APIRestClient::API_ENDPOINT() + "/";
    // The flag may be set only while mainGameData holds a catalogue, because the optional is
    // dereferenced unchecked.
    return cloudStorage.mainGameData->prefixURL.value_or("");
}

const CloudPicture* DataManager::GetCloudPictureById(int id) const {
    return FindIn(cloudPictureDict, id);
}

const CloudCategory* DataManager::GetCloudCategoryById(int id) const {
    return FindIn(cloudCategoryDict, id);
}

std::shared_ptr<PictureData> DataManager::GetPictureDataById(int id) {
    // Even a plain lookup adds a record when there is none, unlike GetCategoryDataById, which
    // returns null.
    return FindOrAdd(gameStorage.pictureDataDict, id);
}

std::shared_ptr<PictureData> DataManager::GeneratePictureDataIfNeed(int id) {
    return GetPictureDataById(id);
}

std::shared_ptr<CategoryData> DataManager::GetCategoryDataById(int id) const {
    return gameStorage.categoryDataDict.Find(id);
}

std::shared_ptr<CategoryData> DataManager::GenerateCategoryDataIfNeed(int id) {
    return FindOrAdd(gameStorage.categoryDataDict, id);
}

std::shared_ptr<CategoryData> DataManager::GetCollectionDataInGameStorage(int id) const {
    auto record = GetCategoryDataById(id);
    // The substitute has the id 0 and is not stored, so changes to it do not reach the player's
    // progress.
    return record ? record : std::make_shared<CategoryData>();
}

std::shared_ptr<SLPictureData> DataManager::GetSLPictureDataById(int id) const {
    // An unknown id still gives a wrapper, but one with a null catalogue entry, whose Id throws.
    return std::make_shared<SLPictureData>(GetCloudPictureById(id));
}

std::shared_ptr<SLCategoryData> DataManager::GetSLCategoryDataById(int id) const {
    return std::make_shared<SLCategoryData>(GetCloudCategoryById(id));
}

void DataManager::UnlockPicture(int id) {
    // Find adds nothing, so a picture without a progress record is left without one.
    if (const auto record = gameStorage.pictureDataDict.Find(id)) record->isUnlocked = true;
}

void DataManager::UnlockCollection(int id) {
    if (const auto record = GetCategoryDataById(id)) record->isUnlocked = true;
}

}  // namespace huevella
