/*
 * Pops one step in the draw part, otherwise two, raising `OnUndo` for each, and then has the game
 * start the last one popped. With a single step left, the second pop does nothing.
 */
#include "gameplay/play/UndoController.h"

#include "data/state/GameData.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {

void UndoController::Undo() {
    GameplayController& game = *GameplayController::Instance;
    if (!CanUndo() || !game.IsPlaying()) return;
    if (GameData::isInDrawPart) {
        SingleUndo();
    } else {
        DoubleUndo();
    }
    game.SetupCurrentStep();
}

void UndoController::SingleUndo() {
    if (steps.empty()) return;
    const Step step = steps.back();
    steps.pop_back();
    OnUndo.Raise(step);
}

void UndoController::DoubleUndo() {
    SingleUndo();
    SingleUndo();
}

}  // namespace huevella
