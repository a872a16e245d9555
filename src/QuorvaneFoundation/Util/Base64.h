#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace QuorvaneFoundation::Base64 {

std::string Encode(std::string_view bytes);

/// Nothing when the text isn't Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace QuorvaneFoundation::Base64
