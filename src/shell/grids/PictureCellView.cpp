/*
 * Shows one picture in a recycled grid cell. Initialize clears the cell and asks the store for a
 * thumbnail; the callback fills it in, enables the button and starts watching the picture for
 * changes. A change is only noted, and OnEnable then runs Initialize again. Until the thumbnail
 * arrives the cell stays in its loading state and ignores taps.
 */
#include "shell/grids/PictureCellView.h"

#include <utility>

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "engine/ui/Button.h"
#include "shell/audio/SoundManager.h"
#include "shell/home/PictureInteractionController.h"

namespace huevella {

void PictureCellView::Initialize(std::shared_ptr<SLPictureData> newPicture) {
    SetPictureInteraction(false);
    ToggleLoading(true);
    DestroyTempTexture();
    adIcon->SetActive(false);
    completeIcon->SetActive(false);

    // Must run before the picture is replaced, since StopWatchingPicture takes the id from it.
    // When the same picture is shown again, the watch is kept.
    if (picture && picture->Id() != newPicture->Id()) StopWatchingPicture();
    picture = std::move(newPicture);
    Object().name = fmt::format("Picture{}", picture->Id());
    DataManager::Instance().GetTextureByPictureKey(
        {picture->Id(), PictureFormat::CURRENT},
        {*this, &PictureCellView::OnGetCurrentPictureTextureFinished}, dataRegion);
}

// A reply without a texture is dropped as well, which leaves the cell loading and its button off.
void PictureCellView::OnGetCurrentPictureTextureFinished(PictureKey key,
                                                         std::shared_ptr<Texture> texture) {
    // The cell may have been recycled since it asked.
    if (key.id != picture->Id() || !texture) return;
    tempTextureCurrent = std::move(texture);
    // The record's reference is weak, so it is the cell's own pointer that keeps the texture alive
    // here.
    picture->currentTexture = tempTextureCurrent;

    const Sprite snapshot =
        picture->IsCompleted() ? DataManager::LoadFullPictureImageFromFile(key.id) : Sprite();
    // Unfinished pictures, and completed ones whose snapshot can't be loaded, show the thumbnail.
    pictureImage->sprite = snapshot ? snapshot : Sprite{tempTextureCurrent};
    pictureImage->preserveAspect = true;

    UpdatePictureStats();
    ToggleLoading(false);
    SetPictureInteraction(true);
    DataManager& store = DataManager::Instance();
    store.AddIdToLoadedListIds(key.id);
    store.RegisterPictureUpdatedEventHandler(key.id, {*this, &PictureCellView::OnPictureUpdated});
}

void PictureCellView::UpdatePictureStats() {
    if (!picture) return;
    // Only a picture of the Ads type can be locked, and only until it is unlocked.
    const bool isLocked = picture->Type() == PictureType::Ads && !picture->IsUnlocked();
    adIcon->SetActive(isLocked && !disableUpdateStats);
    completeIcon->SetActive(picture->IsCompleted());
}

void PictureCellView::ToggleLoading(bool loading) {
    isLoading = loading;
    loadingObject->SetActive(loading);
}

void PictureCellView::SetPictureInteraction(bool interactable) {
    btn->SetInteractable(interactable);
}

void PictureCellView::DestroyTempTexture() {
    tempTextureCurrent.reset();
    pictureImage->sprite = {};
}

void PictureCellView::AddCategoryEventToButton(int categoryId) {
    btn->onClick.Add(*this, [categoryId] { GameData::categoryId = categoryId; });
}

void PictureCellView::OnPictureClick() {
    if (isLoading) return;
    GameData::CurrentPictureCellView = this;
    // By the end of the click the cell may show another picture, or be gone.
    PictureInteractionController& taps = *PictureInteractionController::Instance;
    // The tap is passed on by the sound's callback, which holds its own pointer to the picture and
    // doesn't touch the cell.
    SoundManager::Instance->PlaySFX(SoundName::SFX_PICTURE_CLICK, {taps, [&taps, tapped = picture] {
                                                                       taps.OnPictureClick(tapped);
                                                                   }});
}

void PictureCellView::OnPictureUpdated(int pictureId) {
    if (picture && picture->Id() == pictureId) invalidatePictureId = pictureId;
}

void PictureCellView::OnEnable() {
    // Zero means that nothing is pending. Resetting it while reading makes one change cause one
    // reload, and the id check drops a note about a picture the cell no longer shows.
    const int changedId = std::exchange(invalidatePictureId, 0);
    if (changedId != 0 && changedId == picture->Id()) Initialize(picture);
}

void PictureCellView::OnDestroy() {
    if (picture) StopWatchingPicture();
}

void PictureCellView::StopWatchingPicture() {
    DataManager::Instance().UnregisterPictureUpdatedEventHandler(
        picture->Id(), {*this, &PictureCellView::OnPictureUpdated});
}

}  // namespace huevella
