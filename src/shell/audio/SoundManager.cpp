/*
 * Plays music through one source and effects through another, and gates haptics by the vibration
 * setting. The sound and music switches work on the mixer's volumes, so an effect played while
 * sound is off still runs silently and its callback keeps its timing. Pausing the music also saves
 * its position, which ResumeMusic seeks back to.
 */
#include "shell/audio/SoundManager.h"

#include <algorithm>

#include "data/state/GameData.h"
#include "data/util/Helper.h"
#include "engine/audio/AudioSource.h"
#include "platform/device/Haptics.h"

namespace huevella {
namespace {

using platform::Haptic;

constexpr float PAUSE_AFTER_EFFECT_SECONDS = 0.1f;
constexpr float LEAST_CALLBACK_SECONDS = 0.2f;
constexpr float DOUBLE_HAPTIC_SECONDS = 0.12f;

// The setting is read at each haptic, so a change takes effect at once.
void PlayHaptic(Haptic haptic) {
    if (GameData::Vibration()) platform::Haptics::Play(haptic);
}

}  // namespace

void SoundManager::OnCreate() {
    Instance = this;
}

void SoundManager::OnStart() {
    ToggleSFX(GameData::Sound());
    ToggleMusic(GameData::Music());
    ToggleVibration(GameData::Vibration());
}

// False when the name has no entry or its clip is null; whatever the source was playing then goes
// on.
bool SoundManager::StartEffect(SoundName name) {
    const auto clip = sfxSoundClips.find(name);
    if (clip == sfxSoundClips.end() || !clip->second) return false;
    sfxSource_1->SetClip(clip->second);
    sfxSource_1->Play();
    return true;
}

void SoundManager::PlaySFX(SoundName name) {
    if (StartEffect(name) && name == SoundName::SFX_BUTTON_1) Vibrate();
}

// Here the button vibrates even if its clip is missing, while the overload without a callback
// vibrates only when the effect starts.
void SoundManager::PlaySFX(SoundName name, Callback<> callback) {
    if (name == SoundName::SFX_BUTTON_1) Vibrate();
    const float length = StartEffect(name) ? sfxSource_1->Clip()->Seconds() : 0;
    // A clip of 0.5 seconds gives a delay of 0.6. A missing one counts as length 0, and the lower
    // bound raises 0.1 to 0.2.
    const float delay = std::max(length + PAUSE_AFTER_EFFECT_SECONDS, LEAST_CALLBACK_SECONDS);
    StartRoutine(Helper::StartAction(std::move(callback), delay));
}

void SoundManager::ToggleSFX(bool on) {
    audioMixer->SetDecibels(SFX_PARAMETER, on ? MAX_SFX_VOLUME : MIN_VOLUME);
}

// An unknown name leaves the present piece playing. The music setting isn't checked here, as the
// mixer keeps the piece silent while it is off.
void SoundManager::PlayMusic(SoundName name, float /*volumeFix*/) {
    const auto asset = musicSoundClips.find(name);
    if (asset == musicSoundClips.end()) return;
    musicSource->SetClip(LoadAudioClip(asset->second));
    musicSource->Play();
}

void SoundManager::ToggleMusic(bool on) {
    if (on) {
        ResumeMusic();
    } else {
        PauseMusic();
    }
}

void SoundManager::PauseMusic() {
    audioMixer->SetDecibels(MUSIC_PARAMETER, MIN_VOLUME);
    SetMusicPlaybackTime();
    musicSource->Pause();
}

void SoundManager::ResumeMusic() {
    audioMixer->SetDecibels(MUSIC_PARAMETER, MAX_MUSIC_VOLUME);
    musicSource->Play();
    musicSource->Seek(bgmPlaybackPosition);
}

void SoundManager::ContinueMusic() {
    if (GameData::Music()) ResumeMusic();
    // The effects' volume is set from its own setting, even when the music stays off.
    ToggleSFX(GameData::Sound());
}

void SoundManager::SetMusicPlaybackTime() {
    bgmPlaybackPosition = musicSource->PositionSeconds();
}

void SoundManager::ToggleVibration(bool on) {
    GameData::SetVibration(on);
}

void SoundManager::Vibrate() {
    PlayHaptic(Haptic::Vibration);
}

void SoundManager::SoftHaptic() {
    PlayHaptic(Haptic::LightImpact);
}

void SoundManager::DoubleSoftHaptic() {
    if (!GameData::Vibration()) return;
    SoftHaptic();
    // The second impact checks the setting again, so switching vibration off within the 0.12
    // seconds drops it.
    const auto second = [] { PlayHaptic(Haptic::MediumImpact); };
    StartRoutine(Helper::StartAction({*this, second}, DOUBLE_HAPTIC_SECONDS));
}

}  // namespace huevella
