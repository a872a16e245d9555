#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace huevella {

class Voice;

/// Plays one clip at a time. It keeps its own time, so it behaves the same without a sound card.
/// It stops when it is disabled, and holds still while the app is paused.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    bool loop = false;
    bool muted = false;
    bool playWhenEnabled = false;
    /// The mixer, if any, and the one of its parameters that governs this source.
    Handle<AudioMixer> mixer;
    std::string mixerParameter;

    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> newClip);

    /// Goes on from where `Pause` or `Seek` left it; otherwise starts from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing; }

    float PositionSeconds() const { return static_cast<float>(position); }
    void Seek(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterUpdate() override;
    bool RunsWhilePaused() const override { return true; }

private:
    void AdvancePosition();
    float Gain() const;

    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<Voice> voice;
    double position = 0;
    bool playing = false;
    /// The position was set rather than reached, and the voice has yet to follow.
    bool jumped = false;
};

}  // namespace huevella
