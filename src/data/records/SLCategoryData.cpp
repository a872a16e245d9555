/*
 * Joins a category's catalogue entry with its progress record, which is fetched by id on first use
 * and then kept.
 */
#include "data/records/SLCategoryData.h"

#include <algorithm>
#include <stdexcept>

#include "data/store/DataManager.h"

namespace huevella {

CategoryData& SLCategoryData::CategoryData() const {
    if (!categoryData) categoryData = DataManager::Instance().GenerateCategoryDataIfNeed(Id());
    return *categoryData;
}

int SLCategoryData::CompletedPicturesCount() {
    const auto completed = std::ranges::count_if(pictures, &SLPictureData::IsCompleted);
    int& stored = CategoryData().completedPicturesCount;
    // With a stored 5 and 3 completed pictures the result stays 5; with 7 completed it becomes 7
    // and is stored.
    stored = std::max(stored, static_cast<int>(completed));
    return stored;
}

const CloudCategory& SLCategoryData::RequireCloudCategory() const {
    if (!cloudCategory) throw std::logic_error("This category is not in the catalogue");
    return *cloudCategory;
}

}  // namespace huevella
