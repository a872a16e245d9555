/*
 * Runs the two tabs of the player's own pictures. Switching selects a tab, which activates its
 * grid and hides the other, and then builds a new source from the store for that grid alone. As
 * enabling the view goes through the same path, the lists are refreshed each time it appears, on
 * the tab last chosen.
 */
#include "shell/home/MyWorkViewController.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "shell/audio/SoundManager.h"
#include "shell/grids/GridControllers.h"

namespace huevella {
namespace {

constexpr Color RESTING_TEXT = Color::Hex(0xb0b0b0);
// An alpha of 1/255 leaves the resting tab's image all but invisible.
constexpr Color RESTING_TAB = WHITE.WithAlpha(1 / 255.0f);

void ShowTab(PictureGridController& grid, UiImage& image, UiText& text, bool selected) {
    grid.Object().SetActive(selected);
    image.color = selected ? WHITE : RESTING_TAB;
    text.color = selected ? WHITE : RESTING_TEXT;
}

void Fill(PictureGridController& grid, PictureDataSource source, SceneObject& emptyMarker) {
    // The count is read before the source is moved into the grid, as it can't be relied on
    // afterwards.
    emptyMarker.SetActive(source.DataCount() == 0);
    grid.Setup(std::move(source));
}

}  // namespace

void MyWorkViewController::Initialize() {
    if (isInProgress) {
        // No click sound here, since the view was enabled and no tab was tapped.
        SwitchToInProgress(false);
    } else {
        SwitchToCompleted(false);
    }
}

void MyWorkViewController::SwitchToInProgress(bool hasSound) {
    SelectTab(true, hasSound);
    CreateInprogressPictures();
}

void MyWorkViewController::SwitchToCompleted(bool hasSound) {
    SelectTab(false, hasSound);
    CreateCompletedPictures();
}

void MyWorkViewController::SelectTab(bool inProgress, bool hasSound) {
    if (hasSound) SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
    isInProgress = inProgress;
    ShowTab(*inprogressGridController, *inprogressButtonImg, *inprogressButtonText, inProgress);
    ShowTab(*completedGridController, *completedButtonImg, *completedButtonText, !inProgress);
}

void MyWorkViewController::CreateInprogressPictures() {
    Fill(*inprogressGridController, InprogressDataManager(), *doneInprogress);
}

void MyWorkViewController::CreateCompletedPictures() {
    Fill(*completedGridController, CompletedDataManager(), *doneCompleted);
}

}  // namespace huevella
