/*
 * Renders a Score to samples and packs samples as a WAV file. Synthesise plays each note by
 * itself, overtone by overtone, and adds it to a mix as long as the score. Echo, fade and scaling
 * then work on the whole mix, with scaling last so that the loudest sample ends up exactly at the
 * score's peak. All notes draw noise from one generator with its default seed, so the same score
 * gives the same sound again, but reordering notes changes their noise.
 */
#include "content/bake/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string_view>

#include "content/bake/Score.h"

namespace huevella {
namespace {

using Samples = std::vector<double>;

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_HERTZ = 15000;
// A sine stops being computed below this level. From a level of 1 with a decay of 0.1 s, that
// takes about 0.92 s.
constexpr double INAUDIBLE = 1e-4;
constexpr double FADE_OUT_SHARE = 0.2;

std::size_t SampleCount(double seconds) {
    return std::size_t(std::lround(seconds * SYNTHESISER_RATE));
}

/// What to multiply by at every sample to fall to about a third in `seconds`.
double DecayFactor(double seconds) {
    return std::exp(-1 / (seconds * SYNTHESISER_RATE));
}

/// From 0 to 1 without a corner, which would be heard as a click.
double Ramp(double progress) {
    const double t = std::clamp(progress, 0.0, 1.0);
    // The slope is 0 at both ends. A quarter of the way gives 0.0625 * 2.5 = 0.156.
    return t * t * (3 - 2 * t);
}

void AddSine(Samples& samples, double hertz, const Overtone& overtone, const Voice& voice) {
    const double decay = DecayFactor(overtone.decaySeconds);
    const double settle = DecayFactor(voice.glideSeconds);
    // The share by which the pitch is off at first: 12 semitones give 1, so the note starts at
    // twice its frequency, and -12 give -0.5, so it starts at half. It then shrinks towards 0.
    double detune = std::exp2(voice.glideSemitones / 12) - 1;
    double level = overtone.level;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size() && level > INAUDIBLE; ++i) {
        samples[i] += level * std::sin(phase);
        // The phase is summed up step by step because the frequency changes during a glide.
        // Computing it from `i` and the current frequency would make the wave jump.
        phase += TURN * hertz * (1 + detune) / SYNTHESISER_RATE;
        level *= decay;
        detune *= settle;
    }
}

/// A two-pole filter that lets a band around one frequency through.
class BandPass {
public:
    BandPass(double hertz, double width) {
        const double angle = TURN * hertz / SYNTHESISER_RATE;
        // The width is a share of the frequency, so a band keeps its musical width at any pitch.
        // The gain derived from it lets the middle of the band through at full level.
        const double spread = std::sin(angle) * width / 2;
        gain = spread / (1 + spread);
        feedback1 = 2 * std::cos(angle) / (1 + spread);
        feedback2 = (spread - 1) / (1 + spread);
    }

    double Filter(double input) {
        const double output = gain * input + state1;
        // `state1` has to take the old `state2` before the next line overwrites it.
        state1 = feedback1 * output + state2;
        state2 = feedback2 * output - gain * input;
        return output;
    }

private:
    double gain, feedback1, feedback2;
    double state1 = 0, state2 = 0;
};

void AddNoise(Samples& samples, double hertz, const Overtone& overtone, std::minstd_rand& random) {
    // One filter alone leaves a hiss above the band.
    BandPass first(hertz, overtone.noiseWidth);
    // Copied before any sample passes, so it has the same band but a silent memory of its own.
    BandPass second = first;
    const double decay = DecayFactor(overtone.decaySeconds);
    double level = overtone.level;
    for (double& sample : samples) {
        // Maps the generator's whole numbers to the range from about -1 to 1.
        const double white = 2 * double(random()) / std::minstd_rand::max() - 1;
        sample += level * second.Filter(first.Filter(white));
        level *= decay;
    }
}

// Returns the note with its release tail, so it is longer than `note.seconds`. Overtones are
// summed first, and one envelope then shapes them all.
Samples PlayNote(const Note& note, const Voice& voice, std::minstd_rand& random) {
    const double totalSeconds = note.seconds + voice.releaseSeconds;
    Samples samples(SampleCount(totalSeconds));
    for (const Overtone& overtone : voice.overtones) {
        const double hertz = note.frequency * overtone.ratio;
        if (hertz > HIGHEST_HERTZ) continue;
        if (overtone.noiseWidth > 0) {
            AddNoise(samples, hertz, overtone, random);
        } else {
            AddSine(samples, hertz, overtone, voice);
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double seconds = double(i) / SYNTHESISER_RATE;
        // The second ramp begins to fall just as the note ends. With a note of 0.5 s and a release
        // of 0.1 s, it is still 1 at 0.5 s, is 0.5 at 0.55 s and reaches 0 at 0.6 s.
        samples[i] *= note.level * Ramp(seconds / voice.attackSeconds) *
                      Ramp((totalSeconds - seconds) / voice.releaseSeconds);
    }
    return samples;
}

/// Adds the echoes of a small soft room.
void AddRoom(Samples& samples, double level, bool isLoop) {
    // In samples. No two share a factor, so the echoes of the different lines seldom fall
    // together.
    constexpr std::size_t DELAYS[] = {1303, 1607, 1867, 2203, 2591, 3109};
    // Below 1, so that each echo is weaker than the last and the room falls silent.
    constexpr double FEEDBACK = 0.72;
    constexpr double BRIGHTNESS = 0.35;
    // Every delay line has to hear the sound without the echoes that the others have already added
    // to `samples`.
    const Samples dry = samples;
    for (const std::size_t delay : DELAYS) {
        Samples line(delay);
        double dulled = 0;
        std::size_t head = 0;
        // A loop is played once unheard, so that the room already rings when it begins.
        for (int round = isLoop ? 0 : 1; round < 2; ++round) {
            for (std::size_t i = 0; i < dry.size(); ++i) {
                // `line[head]` holds what was written `delay` samples ago. Moving only part of the
                // way towards it softens the high tones, and more so on each trip round the line.
                dulled += BRIGHTNESS * (line[head] - dulled);
                line[head] = dry[i] + FEEDBACK * dulled;
                head = (head + 1) % delay;
                if (round == 1) samples[i] += dulled * level / double(std::size(DELAYS));
            }
        }
    }
}

void FadeOut(Samples& samples) {
    const double fadeLength = double(samples.size()) * FADE_OUT_SHARE;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // With 10000 samples the fade takes 2000: sample 7999 still has a factor of 1, and the
        // last has 0.
        samples[i] *= Ramp(double(samples.size() - 1 - i) / fadeLength);
    }
}

void ScaleToPeak(Samples& samples, double peak) {
    double loudest = 0;
    for (const double sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Also spares the next line a division by zero.
    if (loudest == 0) throw std::runtime_error("the sound is silent");
    for (double& sample : samples) sample *= peak / loudest;
}

}  // namespace

std::vector<double> Synthesise(const Score& score) {
    Samples mix(SampleCount(score.seconds));
    std::minstd_rand random;
    for (const Note& note : score.notes) {
        std::size_t at = SampleCount(note.startSeconds);
        for (const double sample : PlayNote(note, score.voices.at(note.voice), random)) {
            if (at >= mix.size()) {
                // Outside a loop the rest of a tail is dropped. In a loop it goes on from the
                // beginning, and may go round more than once if it is longer than the loop.
                if (!score.isLoop) break;
                at = 0;
            }
            mix[at++] += sample;
        }
    }
    if (score.room > 0) AddRoom(mix, score.room, score.isLoop);
    // A loop is not faded, as that would leave a dip at the seam.
    if (!score.isLoop) FadeOut(mix);
    ScaleToPeak(mix, score.peak);
    return mix;
}

std::vector<std::uint8_t> EncodeWav(std::span<const double> samples) {
    constexpr std::size_t SAMPLE_BYTES = 2;
    constexpr std::size_t FORMAT_BYTES = 16;
    // What follows the size field, apart from the samples: 4 bytes for WAVE, 8 + 16 for the format
    // chunk and 8 for the head of the data chunk.
    constexpr std::size_t HEADER_BYTES_AFTER_SIZE = 36;
    constexpr std::size_t PLAIN_SAMPLES = 1;
    constexpr std::size_t CHANNELS = 1;

    std::vector<std::uint8_t> wav;
    const auto text = [&](std::string_view tag) {
        for (const char letter : tag) wav.push_back(letter);
    };
    const auto number = [&](std::size_t value, int bytes) {
        // The lowest byte goes first, as WAV requires.
        for (int i = 0; i < bytes; ++i) wav.push_back(std::uint8_t(value >> (8 * i)));
    };
    text("RIFF");
    number(HEADER_BYTES_AFTER_SIZE + samples.size() * SAMPLE_BYTES, 4);
    text("WAVEfmt ");
    number(FORMAT_BYTES, 4);
    number(PLAIN_SAMPLES, 2);
    number(CHANNELS, 2);
    number(SYNTHESISER_RATE, 4);
    number(SYNTHESISER_RATE * SAMPLE_BYTES, 4);
    number(SAMPLE_BYTES, 2);
    number(SAMPLE_BYTES * 8, 2);
    text("data");
    number(samples.size() * SAMPLE_BYTES, 4);
    // Samples have to lie between -1 and 1 to fit 16 bits. A negative one wraps round to a huge
    // unsigned value whose two lowest bytes are its two's complement: -0.5 becomes -16384, stored
    // as 00 C0.
    for (const double sample : samples) number(std::size_t(std::lround(sample * INT16_MAX)), 2);
    return wav;
}

}  // namespace huevella
