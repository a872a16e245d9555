#pragma once

#include "data/collections/RecordMap.h"
#include "engine/core/DateTime.h"

namespace huevella {

/// How far the player is with one picture. Modified and not completed means in progress.
struct PictureData {
    PictureData() = default;
    explicit PictureData(int id) : id(id), lastModified(DateTime::Now()) {}

    int id = 0;
    int version = 0;
    bool isModified = false;
    bool isCompleted = false;
    /// It was opened, or paid for with a rewarded ad.
    bool isUnlocked = false;
    bool isShared = false;
    int watchAdsCount = 0;
    int currentPaintIndex = 0;
    /// The local time at which it last entered the in-progress or the completed set.
    DateTime lastModified;

    bool operator==(const PictureData&) const = default;
};

struct CategoryData {
    CategoryData() = default;
    explicit CategoryData(int id) : id(id) {}

    int id = 0;
    bool isUnlocked = false;
    int watchAdsCount = 0;
    bool isRewardReceived = false;
    int completedPicturesCount = 0;

    bool operator==(const CategoryData&) const = default;
};

/// All of the player's progress. A record taken from it is the live one.
struct GameStorage {
    RecordMap<PictureData> pictureDataDict;
    RecordMap<CategoryData> categoryDataDict;
};

}  // namespace huevella
