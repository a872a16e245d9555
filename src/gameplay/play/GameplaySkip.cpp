// The part of `GameplayController` that fills in the rest of a picture.

#include <utility>
#include <vector>

#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

// Copies the tail of a list: with 5 items and `first` 3, items 3 and 4. `first` may equal the
// size, which gives an empty list, but must not exceed it.
template <typename T>
std::vector<T> From(const std::vector<T>& all, int first) {
    return std::vector(all.begin() + first, all.end());
}

}  // namespace

// The handle is kept in `skipping` so that `FinishSkipAtOnce` can stop the routine while it is
// still waiting.
void GameplayController::Skip() {
    if (IsPlaying()) skipping = StartRoutine(SkipCoroutine());
}

Routine GameplayController::SkipCoroutine() {
    // `FinishSkipAtOnce` goes by this phase to tell whether there is a skip to finish.
    phase = Phase::Skipping;
    StopPen();
    lineSetup.Stop();
    paintController->StopPainting();
    gameCameraController->DropFinalZoomCallback();
    lineGenerator->StopLineDrawing();
    ShowDecor();

    co_await FillPictureToEnd();
    FinishSkip();
}

// The common end of both ways to skip, the one spread over frames and the one done at once. The
// picture must be filled by now.
void GameplayController::FinishSkip() {
    CheckComplete();
    GameplayUIController::Instance->ToggleColorSelectPanel(false);
    StartRoutine(IECompletePainting());
}

void GameplayController::FinishSkipAtOnce() {
    if (phase != Phase::Skipping) return;
    // The skip has been paid for, and the frames it waits for may never come.
    skipping.Stop();
    if (currentLinePathIndex < linePathCount) {
        // Whatever the skip had drawn of the rest so far, it is drawn again in one go.
        while (std::ssize(lineGenerator->Lines()) > currentLinePathIndex) {
            lineGenerator->RemoveLineAtIndex(currentLinePathIndex);
        }
        // Both lists are cut at the same index, so each spline keeps its own outline config.
        lineGenerator->PreloadLinesAtOnce(From(levelController->lineSplines, currentLinePathIndex),
                                          From(linePathOutlineConfigs, currentLinePathIndex));
    }
    FillRemainingAreas();
    FinishSkip();
}

Routine GameplayController::FillPictureToEnd() {
    if (currentLinePathIndex < linePathCount) co_await FinishOutlines();
    FillRemainingAreas();
}

Routine GameplayController::FinishOutlines() {
    if (currentLinePathIndex == 0) co_await PresentLine(0);
    // The current line may be half traced. It is removed because the lists below start at the same
    // index and draw it again in full.
    lineGenerator->RemoveLineAtIndex(currentLinePathIndex);
    auto splines = From(levelController->lineSplines, currentLinePathIndex);
    auto configs = From(linePathOutlineConfigs, currentLinePathIndex);
    co_await lineGenerator->PreloadMultipleLines(std::move(splines), std::move(configs));
}

// Fills the areas that are left, without waiting. If outlines were still missing, that is every
// area from 0 on. Otherwise the current area is finished by itself and the rest are preloaded:
// with area 2 of 6 current, areas 3 to 5.
void GameplayController::FillRemainingAreas() {
    // A skip during the outlines can get here before the areas exist, and the `at` calls below
    // would throw on an empty list.
    if (colorAreaList.empty()) BuildColorAreas();
    int firstUntouched = 0;
    if (currentLinePathIndex >= linePathCount) {
        ColorArea& area = *colorAreaList.at(currentColorAreaIndex);
        area.HideColorArea();
        // The area in progress keeps the colour the player has selected. Its `rightColor` is used
        // only when none is selected.
        area.ToggleFillMaterial(paintController->HasSelectColor() ? paintController->SelectedColor()
                                                                  : area.rightColor);
        firstUntouched = currentColorAreaIndex + 1;
    }
    for (int index = firstUntouched; index < colorAreaCount; ++index) PreloadColorArea(index);
}

void GameplayController::PreloadColorArea(int index) {
    ColorArea& area = *colorAreaList.at(index);
    area.Setup(*levelController->colorAreaConfigs.at(index));
    paintController->SetupColor(area, index, true);
}

}  // namespace huevella
