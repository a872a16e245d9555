#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace huevella {

/// Where the mix goes.
enum class AudioDevice {
    Silent,
    /// The sound card, or nowhere when there is none.
    Speakers,
    /// Into `AudioOutput::Listen`.
    Loopback,
};

/// One clip that is sounding. It falls silent when it is destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Adjust(float gain, bool loop) = 0;
};

namespace AudioOutput {

void Open(AudioDevice device);
/// Every voice must be gone by now.
void Close();

/// Null when the mix goes nowhere.
std::unique_ptr<Voice> Sound(const std::shared_ptr<const AudioClip>& clip, float fromSeconds,
                             float gain, bool loop);

/// Mixes the next stretch of sound on the loopback device, as mono samples from -1 to 1.
std::vector<float> Listen(float seconds);

}  // namespace AudioOutput
}  // namespace huevella
