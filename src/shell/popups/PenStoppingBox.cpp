#include "shell/popups/PenStoppingBox.h"

#include "gameplay/play/GameplayController.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

void RestThePen() {
    if (GameplayController::Instance) GameplayController::Instance->StopPen();
}

}  // namespace

void PenStoppingBox::OnEnable() {
    BaseBox::OnEnable();
    TakeOverScreen();
}

void PenStoppingBox::OnUpdate() {
    // Once would not do: a box that closes over this one hands the pen back.
    RestThePen();
}

void PenStoppingBox::TakeOverScreen() {
    RestThePen();
    ShowAsOverlay(sortingOrder);
    GameAnalytics::LogUIAppear(analyticsName);
}

void PenStoppingBox::CloseAndDestroy() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
    if (GameplayController::Instance) GameplayController::Instance->ContinuePen();
    BaseBox::CloseAndDestroy();
}

}  // namespace huevella
