/*
 * Stores volumes by name in decibels and converts one to a factor only when its gain is asked for.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace huevella {

void AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    volumes[std::string(parameter)] = decibels;
}

float AudioMixer::Decibels(std::string_view parameter) const {
    const auto found = volumes.find(parameter);
    return found == volumes.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view parameter) const {
    const float decibels = Decibels(parameter);
    // -20 dB gives 0.1 and 0 dB gives 1. The cutoff makes -80 dB exactly 0 instead of 0.0001.
    return decibels <= SILENT_DECIBELS ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace huevella
