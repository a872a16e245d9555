#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. These work on characters; a byte that isn't one reads as U+FFFD.
namespace huevella::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::size_t Length(std::string_view text);

/// The first `count` characters, or all of them when there are fewer.
std::string_view Prefix(std::string_view text, std::size_t count);

std::string ToUpper(std::string_view text);

}  // namespace huevella::Utf8
