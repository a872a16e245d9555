#pragma once

#include "engine/render/Sprite.h"
#include "shell/popups/PenStoppingBox.h"

namespace huevella {

/// The three switches and the two legal pages. It is not stacked, so the back key leaves it open.
class PopupSettings : public PenStoppingBox {
public:
    PopupSettings() : PenStoppingBox(10, "popup_settings") {}

    /// The one that is open, or a new one.
    static PopupSettings& Setup() { return SetupFromTemplate(instance, "Popup/PopupSettings"); }

    Sprite toggleOnSprite;
    Sprite toggleOffSprite;
    /// The knobs, each with an image.
    Handle<SceneObject> musicHandle;
    Handle<SceneObject> soundHandle;
    Handle<SceneObject> vibrationHandle;

    void OnMusicToggleClicked();
    void OnSoundToggleClicked();
    void OnVibrationToggleClicked();
    void OpenURLPrivacy();
    void OpenURLTermOfUse();

    /// Puts the knobs where the stored settings say.
    void UpdateUI();

protected:
    void OnEnable() override;

private:
    void PlaceHandle(SceneObject& handle, bool on);
    void FinishToggle(SceneObject& handle, bool (*setting)());
    void OpenAfterClick(const char* link);

    static inline Handle<PopupSettings> instance;
};

}  // namespace huevella
