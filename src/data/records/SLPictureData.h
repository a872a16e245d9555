#pragma once

#include <memory>
#include <string>

#include "data/records/Catalogue.h"
#include "data/records/Progress.h"

namespace huevella {

class Texture;

/// A picture as the screens see it: its catalogue entry joined with the player's progress. It is
/// passed around in a `std::shared_ptr`; all wrappers of one picture share one progress record.
class SLPictureData {
public:
    /// Without a catalogue picture `Id`, `DataURL` and all that concerns progress throw.
    explicit SLPictureData(const CloudPicture* cloudPicture) : cloudPicture(cloudPicture) {}

    int Id() const;
    PictureType Type() const;
    std::string Title() const;
    int AdsCount() const;
    int CloudVersion() const;
    std::string DataURL() const;

    /// The progress record, which the store creates when this is the first to ask for it.
    huevella::PictureData& PictureData() const;
    void SetPictureData(std::shared_ptr<huevella::PictureData> record);

    int DataVersion() const { return PictureData().version; }
    void SetDataVersion(int value) { PictureData().version = value; }
    bool IsModified() const { return PictureData().isModified; }
    void SetIsModified(bool value) { PictureData().isModified = value; }
    bool IsCompleted() const { return PictureData().isCompleted; }
    void SetIsCompleted(bool value) { PictureData().isCompleted = value; }
    bool IsUnlocked() const { return PictureData().isUnlocked; }
    void SetIsUnlocked(bool value) { PictureData().isUnlocked = value; }
    bool IsShared() const { return PictureData().isShared; }
    void SetIsShared(bool value) { PictureData().isShared = value; }
    int WatchAdsCount() const { return PictureData().watchAdsCount; }
    void SetWatchAdsCount(int value) { PictureData().watchAdsCount = value; }
    int CurrentPaintIndex() const { return PictureData().currentPaintIndex; }
    /// A negative index is stored as 0.
    void SetCurrentPaintIndex(int value);
    DateTime LastModified() const { return PictureData().lastModified; }
    void SetLastModified(DateTime value) { PictureData().lastModified = value; }

    /// The store's catalogue entry, or null.
    const CloudPicture* cloudPicture;
    /// The category that it was listed under, or 0.
    int categoryId = 0;

    /// The thumbnail and the snapshot, for as long as something shows them. Lists keep thousands of
    /// wrappers, so these must not keep the textures alive.
    std::weak_ptr<Texture> currentTexture;
    std::weak_ptr<Texture> fullColorTexture;

private:
    const CloudPicture& RequireCloudPicture() const;

    mutable std::shared_ptr<huevella::PictureData> pictureData;
};

/// Orders pictures from the latest stamp to the oldest. Equal stamps are one element of a set.
struct SlPictureDataByLastModifiedComparer {
    static int Compare(const std::shared_ptr<SLPictureData>& x,
                       const std::shared_ptr<SLPictureData>& y);
};

}  // namespace huevella
