#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

class Font;

enum class FontWeight { Medium, Bold };
enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text looks. Lengths are in the units of whatever shows it.
struct TextStyle {
    /// The height of the font's em.
    float size = 40;
    FontWeight weight = FontWeight::Bold;
    Color color = BLACK;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    /// Breaks lines that are wider than the box.
    bool wrap = true;
    /// Above 0: the size shrinks, down to this, until the text fits the box.
    float minSize = 0;
    /// Cuts what does not fit the box and ends on "…". Otherwise it sticks out.
    bool ellipsis = false;
    /// How far the outline reaches beyond the letters.
    float outlineWidth = 0;
    Color outlineColor = WHITE;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    const Font* font;
    unsigned index;
    /// Where its baseline begins, from the bottom left corner of the box.
    Vec2 position;
    Color color;
};

/// A text that is ready for `Painter::DrawText`. Keep it for as long as nothing changes.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The style that was asked for, with the size that it came to.
    TextStyle style;
    /// The box around the lines, from the bottom left corner of the box that was given.
    Rect bounds;
    int lineCount = 0;
};

/// Sets UTF-8 text in a box. "\n" breaks a line, and `<color=#rrggbb>` colours up to `</color>`.
/// A side of 0 sets no limit, and the text is aligned on that edge. It needs no display.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box = {});

}  // namespace huevella
