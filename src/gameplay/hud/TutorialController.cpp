/*
 * Turns the lesson overlays and the pointing hand on and off, under one flag that StartTutorial
 * sets and EndTutorial clears. Every overlay is shown through ShowOnly, which hides the other
 * three.
 */
#include "gameplay/hud/TutorialController.h"

#include "data/state/GameData.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "gameplay/hud/GameplayUIController.h"

namespace huevella {

void TutorialController::StartTutorial() {
    enableTutorial = true;
    GameplayUIController::Instance->ToggleDialoguePanel(false);
}

void TutorialController::EndTutorial() {
    GameData::SetTutorial(true);
    enableTutorial = false;
    HideOverlays();
    GameplayUIController::Instance->ToggleDialoguePanel(true);
}

void TutorialController::MoveHandToColorSelect(int id) {
    if (!enableTutorial) return;
    SceneObject& swatch = GameplayUIController::Instance->colorSelectImages.at(id)->Object();
    // The hand becomes a child of the swatch, so an anchored position of zero places it there
    // wherever it was before.
    tutorialHand->SetParent(&swatch, SceneObject::Keep::LocalPlace);
    UiRect::Of(*tutorialHand).SetAnchoredPosition({0, 0});
    tutorialHand->SetActive(true);
}

void TutorialController::StopColorSelectTutorial() {
    colorSelectTutorial->SetActive(false);
    tutorialHand->SetActive(false);
}

void TutorialController::StopColorCompleteTutorial() {
    // Unchecked, a call outside the tutorial would mark it as done and bring up the dialogue.
    if (enableTutorial) EndTutorial();
}

void TutorialController::HideOverlays() {
    ShowOnly(nullptr);
    tutorialHand->SetActive(false);
}

void TutorialController::ShowOnly(const Handle<SceneObject>& shown) {
    for (const auto& overlay :
         {lineDrawTutorial, colorSelectTutorial, colorFillTutorial, colorCompleteTutorial}) {
        // The flag is tested here, so PaintController can start lessons on each turn without
        // asking whether the tutorial runs.
        overlay->SetActive(enableTutorial && overlay == shown);
    }
}

}  // namespace huevella
