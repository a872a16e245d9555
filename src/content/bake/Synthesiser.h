#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace huevella {

struct Score;

constexpr int SYNTHESISER_RATE = 44100;

/// Plays the score into mono samples between -1 and 1. The same score always gives the same ones.
std::vector<double> Synthesise(const Score& score);

/// The bytes of a 16-bit mono WAV file.
std::vector<std::uint8_t> EncodeWav(std::span<const double> samples);

}  // namespace huevella
