/*
 * On start the component subscribes to the button that its own object must have, and each click is
 * then logged.
 */
#include "shell/effects/ButtonLogClick.h"

#include "data/state/GameData.h"
#include "engine/ui/Button.h"
#include "services/analytics/GameAnalytics.h"

namespace huevella {

void ButtonLogClick::OnStart() {
    Object().Get<Button>().onClick.Add(*this, &ButtonLogClick::LogButton);
}

void ButtonLogClick::LogButton() {
    // Read at the click, since the screen may change after OnStart.
    if (nameScreen.empty()) nameScreen = GameData::currentScreen;
    GameAnalytics::LogTapButton(nameBtn, nameScreen);
}

}  // namespace huevella
