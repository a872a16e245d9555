/*
 * Lets the first click on Yes through and drops the rest, since the flag is set as it is read.
 */
#include "shell/popups/PopupConfirmExit.h"

#include <utility>

#include "gameplay/hud/GameplayUIController.h"
#include "shell/audio/SoundManager.h"

namespace huevella {

void PopupConfirmExit::OnClickYes() {
    if (std::exchange(isLeaving, true)) return;
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
    GameplayUIController::Instance->OnClickConfirmBackHome();
}

}  // namespace huevella
