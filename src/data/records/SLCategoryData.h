#pragma once

#include <memory>
#include <vector>

#include "data/records/SLPictureData.h"

namespace huevella {

/// A category as the screens see it: its catalogue entry joined with the player's progress.
class SLCategoryData {
public:
    /// Without a catalogue category every getter and setter throws.
    explicit SLCategoryData(const CloudCategory* cloudCategory) : cloudCategory(cloudCategory) {}

    int Id() const { return RequireCloudCategory().id; }
    /// Every language's name. The one to show is `cloudCategory->Name()`.
    const LocalisedNames& Name() const { return RequireCloudCategory().name; }
    int AdsCount() const { return RequireCloudCategory().adsCount; }
    CollectionType Type() const { return RequireCloudCategory().type; }
    int IsBonus() const { return RequireCloudCategory().isBonus; }
    const std::vector<int>& PictureIds() const { return RequireCloudCategory().pictureIds; }

    /// The progress record, which the store creates when this is the first to ask for it.
    huevella::CategoryData& CategoryData() const;

    bool IsUnlocked() const { return CategoryData().isUnlocked; }
    void SetIsUnlocked(bool value) { CategoryData().isUnlocked = value; }
    int WatchAdsCount() const { return CategoryData().watchAdsCount; }
    void SetWatchAdsCount(int value) { CategoryData().watchAdsCount = value; }
    bool IsRewardReceived() const { return CategoryData().isRewardReceived; }
    void SetIsRewardReceived(bool value) { CategoryData().isRewardReceived = value; }

    /// The stored count, first raised to the number of completed `pictures`. It is never lowered.
    int CompletedPicturesCount();
    void SetCompletedPicturesCount(int value) { CategoryData().completedPicturesCount = value; }

    /// The store's catalogue entry, or null.
    const CloudCategory* cloudCategory;
    /// Empty unless its creator fills it.
    std::vector<std::shared_ptr<SLPictureData>> pictures;

private:
    const CloudCategory& RequireCloudCategory() const;

    mutable std::shared_ptr<huevella::CategoryData> categoryData;
};

}  // namespace huevella
