/*
 * Turns the pointer's state into whether the finger is holding the picture, judging each frame
 * with the help of the frame before.
 */
#include "gameplay/drawing/TouchController.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"

namespace huevella {
namespace {

bool IsSelected(const Button& button) {
    return Ui::Selected() == &button.Object();
}

}  // namespace

void TouchController::OnUpdate() {
    const bool isHeld = Input::IsPointerHeld();
    // The check reads both flags as the previous frame left them, so isMouseUp is set last: a
    // refused press is then refused again until release.
    isHolding = isHeld && !IsPointerOverUndoButton();
    isMouseUp = !isHeld;
}

bool TouchController::IsPointerOverUndoButton() const {
    if (!isMouseUp && !isHolding) return true;
    return Ui::IsPointerOverUi() ? Ui::Selected() != nullptr : IsSelected(*undoBtn);
}

bool TouchController::IsPointerOverUndoButton_Hard() const {
    return Ui::IsPointerOverUi() || IsSelected(*undoBtn);
}

bool TouchController::IsPointerOverConfirmColorButton_Hard() const {
    return Ui::IsPointerOverUi() || IsSelected(*confirmColorBtn);
}

}  // namespace huevella
