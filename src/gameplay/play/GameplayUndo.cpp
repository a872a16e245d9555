// The part of `GameplayController` that takes steps back.

#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {

// Clears what was drawn in the step and remembers it in `currentStep`. When two steps are undone
// in a row, the later call overwrites the first, so `SetupCurrentStep` starts the earlier step of
// the two.
void GameplayController::OnUndo(Step step) {
    currentStep = step;
    if (step.stepType == StepType::Paint) UndoColor(step.index);
    if (step.stepType == StepType::Draw) UndoLine(step.index);
    GameplayUIController::Instance->HideConfirmButton();
    GameplayUIController::Instance->UpdateUI();
}

void GameplayController::UndoLine(int index) {
    // The setup of this line may still be running, so it is stopped before the line it works on is
    // removed.
    lineSetup.Stop();
    gameCameraController->DropFinalZoomCallback();
    penController->ToggleEnablePen(false);
    lineGenerator->RemoveLineAtIndex(index);
}

void GameplayController::UndoColor(int index) {
    paintController->ResetMesh();
    colorAreaList.at(index)->HideColorArea();
}

// Starts the step that `OnUndo` remembered, so it has to run after the steps have left the stack.
// `UndoController::Undo` calls them in that order.
void GameplayController::SetupCurrentStep() {
    if (currentStep.stepType == StepType::Paint) {
        currentColorAreaIndex = currentStep.index;
        SetupColorArea(currentStep.index);
    } else if (currentStep.stepType == StepType::Draw) {
        // A pen still in colour mode means the undo went back from painting to the outlines, so
        // the tools are switched over before the line is set up.
        if (penController->CurrentPenMode() == PenMode::Color) ReturnToOutlines();
        currentLinePathIndex = currentStep.index;
        SetupLine(currentStep.index);
    }
    if (GameData::isGallery) picture->SetCurrentPaintIndex(currentColorAreaIndex);
}

void GameplayController::ReturnToOutlines() {
    penController->SetColorDrawState(false);
    penController->SwitchMode(PenMode::Line);
    penController->ChangePenColor(BLACK);
    lineGenerator->ContinueLineDrawing();
    tutorialController->HideOverlays();
    GameplayUIController::Instance->ToggleColorSelectPanel(false);
    GameplayUIController::Instance->HideConfirmButton();

    // The decor was added after the outlines, so its copies go too, and the list and flag are
    // reset to match.
    for (const auto& copy : decors) copy->Destroy();
    decors.clear();
    hasDecor = false;
}

}  // namespace huevella
