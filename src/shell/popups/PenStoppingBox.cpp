#include "shell/popups/PenStoppingBox.h"

#include "gameplay/play/GameplayController.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/audio/SoundManager.h"

namespace huevella {

void PenStoppingBox::OnEnable() {
    BaseBox::OnEnable();
    TakeOverScreen();
}

void PenStoppingBox::TakeOverScreen() {
    if (GameplayController::Instance) GameplayController::Instance->StopPen();
    ShowAsOverlay(sortingOrder);
    GameAnalytics::LogUIAppear(analyticsName);
}

void PenStoppingBox::CloseAndDestroy() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
    if (GameplayController::Instance) GameplayController::Instance->ContinuePen();
    BaseBox::CloseAndDestroy();
}

}  // namespace huevella
