/*
 * Turns the text source of a sound into a Score of voices and timed notes. One ScoreReader goes
 * through the lines in order, following `use` into other files, and collects tracks; Finish then
 * repeats them to fill the length. The tempo, the current voice and the last track carry over from
 * line to line and from file to file. A tempo therefore has to stand before the lengths it
 * governs, and a voice before the `play` line that names it.
 */
#include "content/bake/Score.h"

#include <cmath>
#include <fstream>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace huevella {
namespace {

constexpr double FIT_TOLERANCE = 1e-3;

/// What one voice plays, before it is repeated to fill a loop.
struct Track {
    std::string voice;
    // Copied into each note of the track as its loudness.
    double level = 0;
    double stepSeconds = 0;
    int steps = 0;
    std::vector<Note> notes;
    // The index in `notes` from which a `-` lengthens notes. It equals the number of notes after a
    // rest, so that nothing is held.
    std::size_t firstHeldNote = 0;
};

double FrequencyOf(const std::string& name) {
    // A letter's position is its distance from C in semitones, and the blanks stand for the black
    // keys: C is 0, E is 4, F is 5 and A is 9.
    constexpr std::string_view SCALE = "C D EF G A B";
    const std::size_t letter = name.empty() ? SCALE.npos : SCALE.find(name[0]);
    const bool hasSign = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The order matters: an empty name has no letter, so the test ends before back() is called on
    // it. Such a name comes from a chord like C4++E4.
    if (letter == SCALE.npos || (name.size() != 2 && !hasSign) || !std::isdigit(name.back())) {
        throw std::runtime_error(fmt::format("'{}' is not a note", name));
    }
    const int sign = hasSign ? (name[1] == '#' ? 1 : -1) : 0;
    // A stands 9 semitones above C in its octave. C4 gives 0 + 0 + 0 - 9 = -9, which is 261.6 Hz,
    // and Bb3 gives -12 + 11 - 1 - 9 = -11, which is 233.1 Hz.
    const int semitonesFromA4 = (name.back() - '4') * 12 + int(letter) + sign - 9;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

template <class... Values>
void Take(std::istream& words, Values&... values) {
    if (!(words >> ... >> values)) throw std::runtime_error("a value is missing");
}

class ScoreReader {
public:
    void ReadFile(const std::filesystem::path& file) {
        std::ifstream lines(file);
        if (!lines) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            try {
                if (line.starts_with('#')) continue;
                // Only a `#` after a space starts a comment, so the sharp in F#5 survives. The
                // folder is passed on because `use` names a file relative to the one it stands in.
                ReadLine(line.substr(0, line.find(" #")), file.parent_path());
            } catch (const std::runtime_error& error) {
                // Each level of `use` adds its own place in front, so a mistake in a used file is
                // reported with the line that used it as well.
                throw std::runtime_error(
                    fmt::format("{}:{}: {}", file.filename().string(), number, error.what()));
            }
        }
    }

    Score Finish() {
        // The length starts at 0, so this also catches a source without a `once` or `loop` line.
        if (score.seconds <= 0) throw std::runtime_error("the sound has no length");
        // Tracks wait until here because the length may be given after them. The score is then
        // moved out, so a reader serves for one sound.
        for (const Track& track : tracks) AddNotes(track);
        return std::move(score);
    }

private:
    void ReadLine(const std::string& line, const std::filesystem::path& folder) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || ReadSetting(word, words) || ReadVoice(word, words)) return;
        if (word == "use") {
            Take(words, word);
            ReadFile(folder / word);
        } else if (word == "play") {
            BeginTrack(words);
        } else {
            // Whatever is no keyword is taken as steps, and the first word has already been read.
            do ReadStep(word);
            while (words >> word);
        }
    }

    bool ReadSetting(const std::string& keyword, std::istream& words) {
        if (keyword == "tempo") {
            Take(words, tempo);
        } else if (keyword == "once" || keyword == "loop") {
            score.isLoop = keyword == "loop";
            score.seconds = TakeBeatsAsSeconds(words);
        } else if (keyword == "peak") {
            Take(words, score.peak);
            if (score.peak >= 1) throw std::runtime_error("a peak of 1 or more would clip");
        } else if (keyword == "room") {
            Take(words, score.room);
        } else {
            return false;
        }
        return true;
    }

    bool ReadVoice(const std::string& keyword, std::istream& words) {
        if (keyword == "voice") {
            std::string name;
            Take(words, name);
            // A map's elements stay where they are when others are added, so the pointer remains
            // valid. Naming a voice again clears it.
            voice = &(score.voices[name] = {});
        } else if (keyword == "sine" || keyword == "noise") {
            Overtone& overtone = CurrentVoice().overtones.emplace_back();
            Take(words, overtone.ratio, overtone.level, overtone.decaySeconds);
            if (keyword == "noise") Take(words, overtone.noiseWidth);
        } else if (keyword == "envelope") {
            Take(words, CurrentVoice().attackSeconds, CurrentVoice().releaseSeconds);
        } else if (keyword == "glide") {
            Take(words, CurrentVoice().glideSemitones, CurrentVoice().glideSeconds);
        } else {
            return false;
        }
        return true;
    }

    void BeginTrack(std::istream& words) {
        Track& track = tracks.emplace_back();
        Take(words, track.voice, track.level);
        // Fixed at the tempo of this moment; a later `tempo` line leaves the track as it is.
        track.stepSeconds = TakeBeatsAsSeconds(words);
        if (!score.voices.contains(track.voice)) {
            throw std::runtime_error(fmt::format("there is no voice '{}'", track.voice));
        }
    }

    // Adds one step to the last track. With steps of 0.5 s, `C4 - . E4` makes C4 start at 0 and
    // last 1 s, and E4 start at 3 * 0.5 = 1.5 s and last 0.5 s.
    void ReadStep(const std::string& step) {
        if (tracks.empty()) throw std::runtime_error(fmt::format("unknown word '{}'", step));
        if (step == "|") return;
        Track& track = tracks.back();
        if (step != "-") track.firstHeldNote = track.notes.size();
        if (step != "-" && step != ".") {
            std::istringstream chord(step);
            for (std::string name; std::getline(chord, name, '+');) {
                track.notes.push_back(
                    {track.voice, FrequencyOf(name), track.level, track.steps * track.stepSeconds});
            }
        }
        // New notes begin with a length of 0 and get their first step here too, so a note and a
        // hold share this loop.
        for (Note& note : track.notes | std::views::drop(track.firstHeldNote)) {
            note.seconds += track.stepSeconds;
        }
        ++track.steps;
    }

    void AddNotes(const Track& track) {
        const double trackSeconds = track.steps * track.stepSeconds;
        // A track of 2 s fits a loop of 8 s four times, while one of 3 s fits 2.67 times and is
        // refused. Outside a loop a track may be shorter than the sound, but not longer.
        const double fits = score.seconds / trackSeconds;
        const bool isWhole = std::abs(fits - std::round(fits)) < FIT_TOLERANCE;
        if (fits < 1 - FIT_TOLERANCE || (score.isLoop && !isWhole)) {
            throw std::runtime_error(fmt::format("the {} steps of '{}' do not fit the length",
                                                 track.steps, track.voice));
        }
        const long repeats = score.isLoop ? std::lround(fits) : 1;
        for (long repeat = 0; repeat < repeats; ++repeat) {
            // Notes are copied, since each repeat shifts their start by another track's length.
            for (Note note : track.notes) {
                note.startSeconds += double(repeat) * trackSeconds;
                score.notes.push_back(std::move(note));
            }
        }
    }

    double TakeBeatsAsSeconds(std::istream& words) const {
        double beats = 0;
        Take(words, beats);
        // At a tempo of 120, 2 beats are 2 * 60 / 120 = 1 s.
        return beats * 60 / tempo;
    }

    Voice& CurrentVoice() const {
        if (!voice) throw std::runtime_error("this line belongs to a voice");
        return *voice;
    }

    Score score;
    double tempo = 60;
    Voice* voice = nullptr;
    std::vector<Track> tracks;
};

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    ScoreReader reader;
    reader.ReadFile(file);
    return reader.Finish();
}

}  // namespace huevella
