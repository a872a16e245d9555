/*
 * Turns WAV bytes into samples: the RIFF header is checked, the format and data chunks are looked
 * up by name, whatever their order, and the samples are copied out. Loading goes through a cache
 * that holds clips only weakly, so a clip is decoded again once its last user has let go of it.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/io/Assets.h"

namespace huevella {
namespace {

constexpr std::size_t FILE_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;

// Filled by copying raw bytes, so the order and widths of the fields must match the first 16 bytes
// of the chunk, with no padding between them.
struct WavFormat {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;

    bool IsPlayable() const {
        return encoding == 1 && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
               sampleRate > 0 && sampleRate <= 192'000;
    }
};

template <class T>
T ReadAs(ByteView bytes) {
    // A chunk can start at any address, so the bytes are copied rather than read through a cast
    // pointer. The caller makes sure that there are enough of them.
    T value;
    std::memcpy(&value, bytes.data(), sizeof(value));
    return value;
}

/// Empty when the chunk is missing or cut short.
ByteView FindChunk(ByteView chunks, std::string_view name) {
    while (chunks.size() >= CHUNK_HEADER_BYTES) {
        const std::size_t size = ReadAs<std::uint32_t>(chunks.subspan(4));
        const ByteView rest = chunks.subspan(CHUNK_HEADER_BYTES);
        if (size > rest.size()) break;
        if (AsText(chunks).starts_with(name)) return rest.first(size);
        // Chunks are padded to an even length: one of 5 bytes is stepped over as 6. The limit
        // covers a last chunk that lacks its padding byte.
        chunks = rest.subspan(std::min(size + size % 2, rest.size()));
    }
    return {};
}

}  // namespace

std::optional<AudioClip> DecodeWav(ByteView wav) {
    if (wav.size() < FILE_HEADER_BYTES || !AsText(wav).starts_with("RIFF") ||
        AsText(wav).substr(8, 4) != "WAVE") {
        return {};
    }
    const ByteView formatChunk = FindChunk(wav.subspan(FILE_HEADER_BYTES), "fmt ");
    const ByteView data = FindChunk(wav.subspan(FILE_HEADER_BYTES), "data");
    if (formatChunk.size() < sizeof(WavFormat) || data.empty()) return {};
    const auto format = ReadAs<WavFormat>(formatChunk);
    // The data must hold whole frames: in stereo a frame is 4 bytes, so 6 bytes are refused.
    if (!format.IsPlayable() || data.size() % (format.channels * sizeof(std::int16_t)) != 0)
        return {};

    AudioClip clip{int(format.sampleRate), format.channels};
    clip.samples.resize(data.size() / sizeof(std::int16_t));
    std::memcpy(clip.samples.data(), data.data(), data.size());
    return clip;
}

std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view name) {
    static std::map<std::string, std::weak_ptr<const AudioClip>> loaded;
    // When loading throws, this entry stays empty, so the next call tries the asset again.
    auto& known = loaded[std::string(name)];
    if (auto clip = known.lock()) return clip;

    const std::string asset = fmt::format("sounds/{}.wav", name);
    auto decoded = DecodeWav(Assets::Read(asset).value_or(Bytes{}));
    if (!decoded) throw std::runtime_error("The sound " + asset + " is missing or damaged");
    auto clip = std::make_shared<const AudioClip>(std::move(*decoded));
    known = clip;
    return clip;
}

}  // namespace huevella
