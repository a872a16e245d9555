#pragma once

#include <string>
#include <string_view>

namespace huevella::platform {

/// Any text, made into one path component that stays in its folder, is not hidden, and leaves room
/// for an extension. It is empty when nothing of the text can be used.
std::string SafeFileName(std::string_view text);

}  // namespace huevella::platform
