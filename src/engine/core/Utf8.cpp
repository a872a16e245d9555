/*
 * Converts between UTF-8 and code points with utf8proc. `Decode` and `Prefix` both walk the text
 * through `TakeCharacter`, so they agree on where a character ends.
 */
#include "engine/core/Utf8.h"

#include <utf8proc.h>

#include "engine/core/Bytes.h"

namespace huevella::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Cuts the first character off `text`, which must not be empty. On an error one byte is dropped,
// so that the callers' loops still advance.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &character);
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : REPLACEMENT;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
    }
    return text;
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // The result is a view into the caller's text, and valid only as long as that is.
    return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = Decode(text);
    // Maps one code point to one, so the count of characters stays, though that of bytes may not.
    for (char32_t& character : characters)
        character = utf8proc_toupper(utf8proc_int32_t(character));
    return Encode(characters);
}

}  // namespace huevella::Utf8
