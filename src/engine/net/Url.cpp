/*
 * Recognises web addresses by their scheme, and converts query values to and from percent escapes
 * byte by byte, without regard to character boundaries.
 */
#include "engine/net/Url.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/net/Http.h"

namespace huevella::Url {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

/// The byte of the "%xx" that the text begins with.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    // Both digits must be read: for "%4g" the parser stops after the 4, so it is no escape.
    if (std::from_chars(&text[1], text.data() + 3, byte, 16).ptr != text.data() + 3) return {};
    return static_cast<char>(byte);
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string scheme = Http::SchemeOf(url);
    return scheme == "http" || scheme == "https";
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // As an unsigned byte, the value always fits two digits; byte 0xC3 becomes "%c3".
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02x}", std::uint8_t(c));
    }
    return escaped;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        // "a+b%2Bc%" becomes "a b+c%": the escaped plus stays a plus, and the last percent sign is
        // kept.
        plain += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

}  // namespace huevella::Url
