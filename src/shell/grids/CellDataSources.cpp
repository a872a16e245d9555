/*
 * Builds the record lists that grids read, filled once in each constructor from the data store or
 * a list the caller passes. Picture ids pass through AddPicture, which drops those without a
 * catalogue entry, so an index counts the records kept and not places in the input.
 */
#include "shell/grids/CellDataSources.h"

#include "data/store/DataManager.h"

namespace huevella {

constexpr int UNLISTED_CATEGORY_ID = 283;

void PictureDataSource::AddPicture(int id) {
    if (const CloudPicture* picture = DataManager::Instance().GetCloudPictureById(id)) {
        _data.emplace_back().Picture = std::make_shared<SLPictureData>(picture);
    }
}

CategoryDataManager::CategoryDataManager(const std::vector<int>& pictureIds) {
    for (const int id : pictureIds) AddPicture(id);
}

InprogressDataManager::InprogressDataManager() {
    for (const auto& picture : DataManager::Instance().InprogressPictureIndexedSet()) {
        if (picture->cloudPicture) AddPicture(picture->Id());
    }
}

CompletedDataManager::CompletedDataManager() {
    for (const auto& picture : DataManager::Instance().CompletedPictureIndexedSet()) {
        if (picture->cloudPicture) AddPicture(picture->Id());
    }
}

LibraryDataManager::LibraryDataManager(const std::vector<CloudCategory>& categories) {
    for (const CloudCategory& category : categories) {
        if (category.id == UNLISTED_CATEGORY_ID) continue;
        // Iterating by reference matters: the record gets the address of the store's own element,
        // where a loop copy would die at once.
        _data.emplace_back().Category = std::make_shared<SLCategoryData>(&category);
    }
}

}  // namespace huevella
