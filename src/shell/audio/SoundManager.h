#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "shell/audio/SoundName.h"

namespace huevella {

struct AudioClip;
class AudioMixer;
class AudioSource;

/// Music, sound effects and haptics, each obeying its switch in the settings.
class SoundManager : public Component {
public:
    /// The newest one.
    static inline Handle<SoundManager> Instance;

    /// In decibels.
    static constexpr float MAX_SFX_VOLUME = -6;
    static constexpr float MAX_MUSIC_VOLUME = -6;
    static constexpr float MIN_VOLUME = -80;

    /// The mixer's parameters. Route any other source through one and it obeys that switch too.
    static constexpr const char* MUSIC_PARAMETER = "Music_Volume";
    static constexpr const char* SFX_PARAMETER = "SFX_Volume";

    Handle<AudioMixer> audioMixer;
    /// Plays every effect, so a new one cuts the last.
    Handle<AudioSource> sfxSource_1;
    Handle<AudioSource> musicSource;
    /// The pieces are large, so they are listed by their assets and only the one that plays is
    /// read.
    std::map<SoundName, std::string> musicSoundClips;
    std::map<SoundName, std::shared_ptr<const AudioClip>> sfxSoundClips;

    /// Plays an effect. The button sound also vibrates.
    void PlaySFX(SoundName name);
    /// The same, and runs `callback` just after the effect has ended, heard or not.
    void PlaySFX(SoundName name, Callback<> callback);
    /// Starts a piece from its beginning. The mixer alone decides how loud it is.
    void PlayMusic(SoundName name, float volumeFix);

    /// Switching the music off remembers where it was, and switching it on goes on from there.
    void ToggleMusic(bool on);
    void ToggleSFX(bool on);
    /// Stores the vibration setting.
    void ToggleVibration(bool on);

    void Vibrate();
    /// One light impact.
    void SoftHaptic();
    /// A light impact and then a medium one.
    void DoubleSoftHaptic();

    /// Silences the music for an ad.
    void PauseMusic();
    /// Brings it back afterwards, unless the player has it switched off.
    void ContinueMusic();
    /// Remembers where the music is.
    void SetMusicPlaybackTime();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool StartEffect(SoundName name);
    void ResumeMusic();

    float bgmPlaybackPosition = 0;
};

}  // namespace huevella
