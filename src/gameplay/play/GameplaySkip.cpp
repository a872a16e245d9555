// The part of `GameplayController` that fills in the rest of a picture.

#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {

void GameplayController::Skip() {
    if (IsPlaying()) StartRoutine(SkipCoroutine());
}

Routine GameplayController::SkipCoroutine() {
    phase = Phase::Skipping;
    StopPen();
    lineSetup.Stop();
    paintController->StopPainting();
    gameCameraController->DropFinalZoomCallback();
    lineGenerator->StopLineDrawing();
    ShowDecor();

    co_await FillPictureToEnd();

    CheckComplete();
    GameplayUIController::Instance->ToggleColorSelectPanel(false);
    StartRoutine(IECompletePainting());
}

Routine GameplayController::FillPictureToEnd() {
    if (currentLinePathIndex < linePathCount) co_await FinishOutlines();
    if (colorAreaList.empty()) BuildColorAreas();
    FillRemainingAreas();
}

Routine GameplayController::FinishOutlines() {
    if (currentLinePathIndex == 0) co_await PresentLine(0);
    lineGenerator->RemoveLineAtIndex(currentLinePathIndex);
    const auto fromCurrent = [this](const auto& all) {
        return std::vector(all.begin() + currentLinePathIndex, all.end());
    };
    const auto splines = fromCurrent(levelController->lineSplines);
    const auto configs = fromCurrent(linePathOutlineConfigs);
    co_await lineGenerator->PreloadMultipleLines(splines, configs);
}

void GameplayController::FillRemainingAreas() {
    int firstUntouched = 0;
    if (currentLinePathIndex >= linePathCount) {
        ColorArea& area = *colorAreaList.at(currentColorAreaIndex);
        area.HideColorArea();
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
