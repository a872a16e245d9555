/*
 * Shows three stored switches as sliding knobs and opens two web pages. Each toggle handler
 * changes its setting first and then hands its knob to `FinishToggle`, which slides it and plays
 * the click. `UpdateUI` sets the knobs down at once, without a slide, when the popup is enabled.
 * Both page methods go through `OpenAfterClick`.
 */
#include "shell/popups/PopupSettings.h"

#include <nlohmann/json.hpp>

#include "data/state/GameData.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

constexpr float SLIDE_SECONDS = 0.15f;

float HandleX(bool on) {
    return on ? 60 : -60;
}

}  // namespace

void PopupSettings::OnEnable() {
    UpdateUI();
    TakeOverScreen();
}

void PopupSettings::UpdateUI() {
    PlaceHandle(*musicHandle, GameData::Music());
    PlaceHandle(*soundHandle, GameData::Sound());
    PlaceHandle(*vibrationHandle, GameData::Vibration());
}

// The sprite changes only here, so during a slide the knob keeps its old picture until the slide
// completes.
void PopupSettings::PlaceHandle(SceneObject& handle, bool on) {
    UiRect::Of(handle).SetAnchoredPosition({HandleX(on), 0});
    handle.Get<UiImage>().sprite = on ? toggleOnSprite : toggleOffSprite;
}

void PopupSettings::OnMusicToggleClicked() {
    GameData::SetMusic(!GameData::Music());
    SoundManager::Instance->ToggleMusic(GameData::Music());
    FinishToggle(*musicHandle, GameData::Music);
}

void PopupSettings::OnSoundToggleClicked() {
    GameData::SetSound(!GameData::Sound());
    SoundManager::Instance->ToggleSFX(GameData::Sound());
    FinishToggle(*soundHandle, GameData::Sound);
}

void PopupSettings::OnVibrationToggleClicked() {
    SoundManager::Instance->ToggleVibration(!GameData::Vibration());
    FinishToggle(*vibrationHandle, GameData::Vibration);
}

// A slide still running is stopped first, so that its completion cannot compete with the new one.
// `setting` is a function and not a value because it is read twice: now for the target, 60 or -60,
// and again at the end of the slide.
void PopupSettings::FinishToggle(SceneObject& handle, bool (*setting)()) {
    StopTweens(handle);
    SlideXTo(UiRect::Of(handle), HandleX(setting()), SLIDE_SECONDS)
        .OnComplete({*this, [this, &handle, setting] { PlaceHandle(handle, setting()); }});
    // After the change, so that the click is heard and felt as the new setting has it.
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
}

void PopupSettings::OpenURLPrivacy() {
    OpenAfterClick("privacyPolicy");
}

void PopupSettings::OpenURLTermOfUse() {
    OpenAfterClick("termsOfUse");
}

void PopupSettings::OpenAfterClick(const char* link) {
    // A link that the section lacks becomes an empty string. The callback captures its own copy,
    // since this local is gone by the time it runs.
    const std::string url = Settings::Section("links").value(link, "");
    // The page opens even when the popup is closed before the click has died away.
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1,
                                    {Process(), [url] { Application::OpenUrl(url); }});
}

}  // namespace huevella
