#pragma once

#include <string>

/// The system's clipboard. Without a real window it is one that only this process sees.
namespace huevella::Clipboard {

void SetText(const std::string& text);
std::string Text();

}  // namespace huevella::Clipboard
