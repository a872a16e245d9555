#include "platform/media/FileNames.h"

#include "engine/core/Utf8.h"

namespace huevella::platform {
namespace {

/// A name holds 255 bytes, and a character takes up to four.
constexpr std::size_t MAX_CHARACTERS = 56;
constexpr std::u32string_view RESERVED = U"/\\:*?\"<>|\x7f";

}  // namespace

std::string SafeFileName(std::string_view text) {
    std::u32string name = Utf8::Decode(text);
    for (char32_t& character : name) {
        if (character < U' ' || RESERVED.find(character) != RESERVED.npos) character = U'_';
    }
    name.erase(0, name.find_first_not_of(U". "));
    name = name.substr(0, MAX_CHARACTERS);
    name.erase(name.find_last_not_of(U". ") + 1);
    return Utf8::Encode(name);
}

}  // namespace huevella::platform
