/*
 * Converts through a small bit buffer: bytes or letters are pushed in at the low end and taken out
 * in groups of 6 or 8 bits. `bitCount` tells how many low bits are still unused; older bits above
 * them are masked or cast away.
 */
#include "QuorvaneFoundation/Util/Base64.h"

namespace QuorvaneFoundation::Base64 {
namespace {

constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += ALPHABET[bits >> (bitCount - 6) & 63];
        }
    }
    // "M" is 77: the loop writes 77 >> 2 = 19, "T", and leaves 2 bits. Here 77 << 4, masked, gives
    // 16, "Q", and the padding makes "TQ==".
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // A third "=" stays in the text and fails the alphabet search below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        const std::size_t digit = ALPHABET.find(letter);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

}  // namespace QuorvaneFoundation::Base64
