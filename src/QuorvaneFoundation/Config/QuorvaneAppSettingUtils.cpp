/*
 * Helpers for scrambled text and for reading JSON without exceptions over missing members.
 * XorEncodeString goes from UTF-8 to UTF-16, XORs the units and goes back; the JSON helpers find a
 * value by path and turn it into text, with empty standing for absent.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"

#include <nlohmann/json.hpp>

#include "engine/core/Utf8.h"

namespace QuorvaneFoundation::QuorvaneAppSettingUtils {
namespace {

using namespace huevella;
using nlohmann::json;

constexpr char32_t HIGH_SURROGATE = 0xd800, LOW_SURROGATE = 0xdc00, BEYOND_ONE_UNIT = 0x10000;
constexpr char32_t SURROGATE_BITS = 0x3ff;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Utf8::Decode(text)) {
        if (character < BEYOND_ONE_UNIT) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, make 0xD83D. The low ten bits,
            // 0x200, make 0xDE00, and need no subtraction because 0x10000 has none of them set.
            units += static_cast<char16_t>(HIGH_SURROGATE | (character - BEYOND_ONE_UNIT) >> 10);
            units += static_cast<char16_t>(LOW_SURROGATE | (character & SURROGATE_BITS));
        }
    }
    return units;
}

/// Half a surrogate pair becomes U+FFFD.
std::string FromUtf16(std::u16string_view units) {
    const auto is = [&](std::size_t index, char32_t kind) {
        return index < units.size() && (units[index] & ~SURROGATE_BITS) == kind;
    };
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (is(i, HIGH_SURROGATE) && is(i + 1, LOW_SURROGATE)) {
            const char32_t high = units[i] & SURROGATE_BITS;
            // Takes the second unit of the pair too, so the loop's own step then moves past both.
            characters += BEYOND_ONE_UNIT + (high << 10 | (units[++i] & SURROGATE_BITS));
        } else {
            characters += is(i, HIGH_SURROGATE) || is(i, LOW_SURROGATE) ? U'\ufffd' : units[i];
        }
    }
    return Utf8::Encode(characters);
}

// The number 42 becomes "42"; true, null, arrays and objects become empty.
std::string TextOf(const json& value) {
    if (value.is_string()) return value;
    return value.is_number() ? value.dump() : std::string();
}

}  // namespace

std::string XorEncodeString(std::string_view data, std::string_view code) {
    const std::u16string key = ToUtf16(code);
    if (key.empty()) return std::string(data);
    std::u16string units = ToUtf16(data);
    // XOR with the same unit twice cancels out, so one function serves both directions. With the
    // code "ab", units 0 and 2 use 'a' and unit 1 uses 'b'.
    for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= key[i % key.size()];
    return FromUtf16(units);
}

AdUnitDictionary ParseAdUnitDictionary(const json& token) {
    AdUnitDictionary ids;
    if (!token.is_object()) return ids;
    for (const auto& member : token.items()) {
        std::string id = TextOf(member.value());
        if (!member.key().empty() && !id.empty()) ids[member.key()] = std::move(id);
    }
    return ids;
}

// "admob/banner" looks up "admob", then calls itself with "banner". The result refers into the
// document, which must outlive it, or to the shared null. A value that isn't an object has no
// members to find, so a path through it also ends in null.
const json& MemberAt(const json& document, std::string_view path) {
    static const json NOTHING;
    const std::size_t slash = path.find('/');
    const auto found = document.find(std::string(path.substr(0, slash)));
    if (found == document.end()) return NOTHING;
    return slash == std::string_view::npos ? *found : MemberAt(*found, path.substr(slash + 1));
}

std::string TextAt(const json& document, std::string_view path) {
    return TextOf(MemberAt(document, path));
}

}  // namespace QuorvaneFoundation::QuorvaneAppSettingUtils
