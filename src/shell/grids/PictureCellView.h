#pragma once

#include <memory>

#include "data/records/PictureKey.h"
#include "engine/ui/GridScroller.h"

namespace huevella {

class Button;
class SLPictureData;
class Texture;
class UiImage;

/// One picture in a grid: its thumbnail or the player's snapshot, its marks, and the tap on it.
class PictureCellView : public GridCell {
public:
    static constexpr const char* TYPE = "picture_cell_view";

    Handle<Button> btn;
    Handle<UiImage> pictureImage;
    Handle<SceneObject> adIcon;
    Handle<SceneObject> completeIcon;
    Handle<SceneObject> loadingObject;
    DataRegion dataRegion = DataRegion::Main;
    /// Never shows the lock mark.
    bool disableUpdateStats = false;

    /// Lets go of what it showed, and waits for this picture's thumbnail. The cell's object is
    /// named after the picture, as in "Picture13563".
    void Initialize(std::shared_ptr<SLPictureData> newPicture);
    /// Makes a tap also record the category that the picture was opened from.
    void AddCategoryEventToButton(int categoryId);

    void OnPictureClick();
    /// Notes that the picture has changed, to show it anew the next time the cell is enabled.
    void OnPictureUpdated(int pictureId);

    void ToggleLoading(bool loading);
    void SetPictureInteraction(bool interactable);
    /// Brings the lock mark and the completed mark up to date.
    void UpdatePictureStats();
    /// Lets go of the thumbnail and the snapshot.
    void DestroyTempTexture();

    std::string GetCellTypeIdentifier() const override { return TYPE; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnGetCurrentPictureTextureFinished(PictureKey key, std::shared_ptr<Texture> texture);
    void StopWatchingPicture();

    std::shared_ptr<SLPictureData> picture;
    bool isLoading = true;
    int invalidatePictureId = 0;
    std::shared_ptr<Texture> tempTextureCurrent;
};

}  // namespace huevella
