#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Bytes.h"

namespace huevella {

/// A sound in memory: 16-bit samples, interleaved when there are two channels.
struct AudioClip {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    float Seconds() const { return float(samples.size()) / float(channels * sampleRate); }
};

/// Nothing unless it is a whole WAV file of 16-bit mono or stereo samples.
std::optional<AudioClip> DecodeWav(ByteView wav);

/// The asset sounds/NAME.wav, shared by all who use it. Throws when it is missing or damaged.
std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view name);

}  // namespace huevella
