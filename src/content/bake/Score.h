#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace huevella {

/// One ingredient of a voice: a sine, or a band of noise.
struct Overtone {
    double ratio = 1;  ///< Its frequency, as a multiple of the note's.
    double level = 1;
    double decaySeconds = 1;  ///< How long it takes to fall to about a third.
    double noiseWidth = 0;    ///< The band's width as a share of its frequency; 0 for a sine.
};

/// How an instrument sounds.
struct Voice {
    std::vector<Overtone> overtones;
    double attackSeconds = 0.004;
    double releaseSeconds = 0.1;  ///< How long it fades after the note's end.
    double glideSemitones = 0;    ///< How far off its pitch a note begins.
    double glideSeconds = 1;
};

struct Note {
    std::string voice;
    double frequency = 0;
    double level = 0;
    double startSeconds = 0;
    double seconds = 0;
};

/// A sound as it is written down: its voices and their notes.
struct Score {
    std::map<std::string, Voice> voices;
    std::vector<Note> notes;
    double seconds = 0;
    bool isLoop = false;  ///< What rings past the end is heard at the beginning.
    double peak = 0.7;    ///< The level of the loudest sample.
    double room = 0;      ///< How much echo is added.
};

/// Reads a sound's source. Throws with the file and line of a mistake. A word that begins with `#`
/// starts a comment, and the lines are:
///
///     use FILE                       reads another file of the same folder first
///     tempo BEATS_PER_MINUTE         60 unless given, so that a beat is a second
///     once BEATS  or  loop BEATS     the length
///     peak LEVEL,  room LEVEL
///     voice NAME                     followed by the lines that describe it:
///       sine RATIO LEVEL DECAY
///       noise RATIO LEVEL DECAY WIDTH
///       envelope ATTACK RELEASE
///       glide SEMITONES SECONDS
///     play VOICE LEVEL BEATS_PER_STEP    followed by lines of steps:
///       C4  F#5  Bb3    a note           C4+E4   a chord
///       -               holds the last   .       a rest           |   a bar line, for the eye
///
/// In a loop, a part is repeated until the loop is full, and must fit a whole number of times.
Score ReadScore(const std::filesystem::path& file);

}  // namespace huevella
