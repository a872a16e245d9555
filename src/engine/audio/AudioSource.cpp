/*
 * Counts the position by the game clock and makes the voice follow it once a frame, in
 * `OnAfterUpdate`. `Play` and `Seek` only change the state, and the voice is started or replaced
 * at that point; `Pause` and `Stop` silence it at once.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Clock.h"
#include "engine/runtime/Application.h"

namespace huevella {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<const AudioClip> newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::Play() {
    // Playing again restarts the clip, unless a `Seek` or `Play` since the last update has just
    // set the position.
    if (playing && !jumped) position = 0;
    playing = clip != nullptr;
    jumped = true;
}

void AudioSource::Pause() {
    playing = false;
    voice.reset();
}

void AudioSource::Stop() {
    Pause();
    position = 0;
}

void AudioSource::Seek(float seconds) {
    position = std::clamp(seconds, 0.0f, clip ? clip->Seconds() : 0);
    jumped = true;
}

void AudioSource::OnEnable() {
    if (playWhenEnabled) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnAfterUpdate() {
    if (!playing || Application::IsPaused()) {
        voice.reset();
        return;
    }
    // After a jump the position isn't advanced in this frame, so the new voice starts exactly
    // where it was set.
    if (std::exchange(jumped, false)) {
        voice.reset();
    } else {
        AdvancePosition();
    }

    if (voice) {
        voice->Adjust(Gain(), loop);
    } else if (playing) {
        // Without an open device this gives null and is tried again each frame, so sound that
        // becomes available later joins in at the current position.
        voice = AudioOutput::Sound(clip, PositionSeconds(), Gain(), loop);
    }
}

void AudioSource::AdvancePosition() {
    position += Clock::DeltaSeconds();
    if (position < clip->Seconds()) return;
    if (loop) {
        // A loop keeps the overshoot: a clip of 2 s that reaches 2.1 goes on at 0.1.
        position = std::fmod(position, clip->Seconds());
    } else {
        Stop();
    }
}

float AudioSource::Gain() const {
    if (muted) return 0;
    return mixer ? mixer->Gain(mixerParameter) : 1;
}

}  // namespace huevella
