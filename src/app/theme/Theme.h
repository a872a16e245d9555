#pragma once

#include <array>

#include "engine/core/Color.h"

/// The game's palette, type scale and sizes. Lengths are in canvas units.
namespace huevella::Theme {

// Surfaces. A screen is cleared to PAPER.
constexpr Color PAPER = Color::Hex(0xfff6e6);
constexpr Color PAPER_SHADE = Color::Hex(0xf6e8cd);
constexpr Color CARD = WHITE;
constexpr Color SCRIM = Color::Hex(0x1c1233).WithAlpha(0.74f);

// Text. These three can be read on every surface above and every pastel below; white can be read on
// each of them.
constexpr Color INK = Color::Hex(0x3b2f4f);
constexpr Color INK_SOFT = Color::Hex(0x655979);
constexpr Color PRIMARY = Color::Hex(0x6544d6);

// Paints, for decoration. Only INK can be read on them.
constexpr Color CORAL = Color::Hex(0xff6b6b);
constexpr Color ORANGE = Color::Hex(0xff9f43);
constexpr Color SUN = Color::Hex(0xffd23f);
constexpr Color MINT = Color::Hex(0x3dd6a0);
constexpr Color SKY = Color::Hex(0x4db8ff);
constexpr Color VIOLET = Color::Hex(0xa58bff);
constexpr Color PINK = Color::Hex(0xff8fc7);
inline constexpr std::array PAINTS{CORAL, ORANGE, SUN, MINT, SKY, VIOLET, PINK};

// Pastels, for banners and the ground behind a picture.
constexpr Color BLUSH = Color::Hex(0xffe0ec);
constexpr Color BUTTER = Color::Hex(0xffeaa6);
constexpr Color MEADOW = Color::Hex(0xd0f5e4);
constexpr Color MIST = Color::Hex(0xd6edff);
constexpr Color LILAC = Color::Hex(0xe9e1ff);
inline constexpr std::array PASTELS{BLUSH, BUTTER, MEADOW, MIST, LILAC};

// The type scale.
constexpr float TEXT_DISPLAY = 92;
constexpr float TEXT_TITLE = 68;
constexpr float TEXT_HEADING = 54;
constexpr float TEXT_BODY = 44;
constexpr float TEXT_CAPTION = 36;

constexpr float CANVAS_WIDTH = 1080;
constexpr float MARGIN = 40;
constexpr float GAP = 24;

/// The least side of anything that is tapped: 48 dp on a narrow phone.
constexpr float TOUCH_SIZE = 144;
constexpr float BUTTON_WIDTH = 400;
constexpr float ICON_SIZE = 76;
constexpr float MARK_SIZE = 104;
constexpr float DIALOG_WIDTH = 900;

}  // namespace huevella::Theme
