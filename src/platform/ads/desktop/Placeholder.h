#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

/// The plain look of all that the ad stand-ins draw. It is meant not to pass for the game's own.
namespace huevella::platform::Placeholder {

constexpr Color DARK = Color::Hex(0x252b36);
constexpr Color SLATE = Color::Hex(0x3b4454);
constexpr Color LIGHT = Color::Hex(0xeef1f5);
constexpr Color MUTED = Color::Hex(0xb9c2d0);
constexpr Color ACCENT = Color::Hex(0x2f6fde);

/// All lie above the game, as views of the system do.
enum class Depth { Banner = 30'000, ConsentForm, FullScreen };

/// A new canvas that outlives scene changes.
UiRect& NewCanvas(std::string name, Depth depth);

// Each of these fills its parent until it is placed.

/// A plain colour that stops the pointer.
UiRect& Box(UiRect& parent, std::string name, Color color);
UiText& Text(UiRect& parent, std::string name, std::string text, float size, Color color);
Button& TextButton(UiRect& parent, std::string name, std::string label, Color color = SLATE);

}  // namespace huevella::platform::Placeholder
