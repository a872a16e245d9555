/*
 * Fuzzes the PNG decoder past its checksums: each input has its chunk checksums recomputed and is
 * decoded, and if an image comes out, its size is checked and, unless it is large, so is its
 * return trip through the encoder.
 */
#include "engine/image/Bitmap.h"
#include "fuzz/Fuzzer.h"

namespace huevella {
namespace {

constexpr std::size_t SIGNATURE_BYTES = 8;
/// A chunk's length, its type and its checksum each take so many.
constexpr std::size_t WORD_BYTES = 4;
constexpr std::size_t MOST_PIXELS_TO_ENCODE = 10'000;

std::uint32_t Checksum(ByteView bytes) {
    constexpr std::uint32_t POLYNOMIAL = 0xedb88320;
    // The register starts with all bits set and is inverted at the end, as the CRC-32 of PNG
    // chunks requires.
    std::uint32_t sum = ~0u;
    for (const std::uint8_t byte : bytes) {
        sum ^= byte;
        for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (sum & 1 ? POLYNOMIAL : 0);
    }
    return ~sum;
}

/// Without this, nearly every change would be turned away at its chunk's checksum.
Bytes WithChecksumsMended(ByteView input) {
    Bytes png(input.begin(), input.end());
    for (std::size_t at = SIGNATURE_BYTES; at + 3 * WORD_BYTES <= png.size();) {
        std::size_t length = 0;
        for (std::size_t i = 0; i < WORD_BYTES; ++i) length = length << 8 | png[at++];
        // The loop's condition leaves at least eight bytes here, so the subtraction cannot wrap. A
        // length that runs past the end stops the mending, and the rest stays as it came.
        if (length > png.size() - at - 2 * WORD_BYTES) break;

        const std::uint32_t sum = Checksum(ByteView(png).subspan(at, WORD_BYTES + length));
        at += WORD_BYTES + length;
        for (const int shift : {24, 16, 8, 0}) png[at++] = std::uint8_t(sum >> shift);
    }
    return png;
}

}  // namespace

std::vector<Bytes> fuzz::Seeds() {
    Bitmap ramp(16, 8);
    std::uint8_t level = 0;
    // Braced lists are evaluated from left to right, so the first and last channels both run from
    // 1 to 128.
    for (Pixel& pixel : ramp.pixels) pixel = {++level, 200, 30, level};
    return {EncodePng(ramp), EncodePng(Bitmap(1, 1)), EncodePng(Bitmap(64, 64))};
}

void fuzz::Try(ByteView input) {
    const auto image = DecodePng(WithChecksumsMended(input));
    if (!image) return;
    Require(!image->pixels.empty() && std::max(image->width, image->height) <= MAX_PNG_SIDE,
            "an image has a size that can be drawn");
    if (image->pixels.size() > MOST_PIXELS_TO_ENCODE) return;
    Require(DecodePng(EncodePng(*image)).value().pixels == image->pixels,
            "an image is saved without loss");
}

}  // namespace huevella
