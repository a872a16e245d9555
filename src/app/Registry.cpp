/*
 * Connects names to the functions that build scenes and templates. Nothing is built here: the
 * functions are only handed over under their names. `App` calls this before it loads the first
 * scene by name.
 */
#include "app/Registry.h"

#include "app/popups/PenPopups.h"
#include "app/popups/ShellPopups.h"
#include "app/scenes/GameplayScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/LoadingScene.h"
#include "app/templates/AdBreakTemplates.h"
#include "app/templates/ColorAreaTemplate.h"
#include "app/templates/PictureCaptureCamera.h"
#include "data/state/StringConstants.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace huevella {

void RegisterScenesAndTemplates() {
    // The scene names are shared constants; `App` loads the first scene by the same one.
    Scenes::Register(StringConstants::SCENE_NAME_LOADING, BuildLoadingScene);
    Scenes::Register(StringConstants::SCENE_NAME_HOME, BuildHomeScene);
    Scenes::Register(StringConstants::SCENE_NAME_GAME_PLAY, BuildGameplayScene);

    // These paths are written out, so a new spelling here must be repeated wherever the template
    // is asked for.
    Templates::Register("Prefabs/ColorArea", BuildColorArea);
    Templates::Register("Prefabs/PictureCaptureCamera", BuildPictureCaptureCamera);
    Templates::Register("Popup/PopupShopPen", BuildPopupShopPen);
    Templates::Register("Popup/PopupUnlockPen", BuildPopupUnlockPen);

    Templates::Register("Popup/PopupSettings", BuildPopupSettings);
    Templates::Register("Popup/PopupRate", BuildPopupRate);
    Templates::Register("Popup/PopupNoAds", BuildPopupNoAds);
    Templates::Register("Popup/PopupNoInternet", BuildPopupNoInternet);
    Templates::Register("Popup/PopupConfirmExit", BuildPopupConfirmExit);
    RegisterAdBreakTemplates();
}

}  // namespace huevella
