/*
 * Turns a string with colour tags into placed glyphs. LayOutText reads the letters once, builds a
 * Paragraph from them at smaller and smaller sizes until it fits or reaches the least size, cuts
 * it if the style asks for an ellipsis, and has Place work out the positions. Widths and heights
 * stay in ems until Place multiplies them by the size, so a new size needs new line breaks but no
 * new measuring. In the result y grows upwards.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <span>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

namespace huevella {
namespace {

constexpr std::string_view COLOR_OPEN = "<color=#";
constexpr std::string_view COLOR_CLOSE = "</color>";
// Six hex digits and the closing bracket, 8 + 7 = 15 characters in all.
constexpr std::size_t COLOR_TAG_LENGTH = COLOR_OPEN.size() + 7;
constexpr float SHRINK_STEP = 0.96f;
// So that a text fits a box that was made to its own measure.
constexpr float SLACK = 1.0001f;

struct Letter {
    char32_t character;
    Glyph glyph;
    Color color;
};

using TextLine = std::vector<Letter>;

std::optional<Color> ColorTagAt(std::string_view text) {
    if (!text.starts_with(COLOR_OPEN) || text.size() < COLOR_TAG_LENGTH) return std::nullopt;
    const char* end = &text[COLOR_TAG_LENGTH - 1];
    std::uint32_t rgb = 0;
    // All six digits must be read. In "<color=#ff80>ab" the reading stops at the bracket, short of
    // `end`, so it is no tag.
    const bool valid = std::from_chars(&text[COLOR_OPEN.size()], end, rgb, 16).ptr == end;
    return valid && *end == '>' ? std::optional(Color::Hex(rgb)) : std::nullopt;
}

// A tag that is not understood is shown as it stands.
std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
    const Font& font = Font::Of(style.weight);
    std::vector<Letter> letters;
    // The style's colour stays at the bottom of the stack. A closing tag with nothing open is
    // shown as text, so `back()` has a colour to give.
    std::vector<Color> colors{style.color};
    while (!text.empty()) {
        // The search starts at 1 so that a bracket which opens no tag is taken as text; from 0 the
        // length would be zero and the loop would not end.
        std::size_t length = std::min(text.find('<', 1), text.size());
        if (const std::optional<Color> color = ColorTagAt(text)) {
            colors.push_back(color->WithAlpha(style.color.a));
            length = COLOR_TAG_LENGTH;
        } else if (text.starts_with(COLOR_CLOSE) && colors.size() > 1) {
            colors.pop_back();
            length = COLOR_CLOSE.size();
        } else {
            for (char32_t character : Utf8::Decode(text.substr(0, length))) {
                // Control characters turn into spaces. A newline keeps its code for the line
                // breaking and borrows the space's glyph.
                const char32_t shown = std::max(character, U' ');
                letters.push_back(
                    {character == U'\n' ? character : shown, font.GlyphOf(shown), colors.back()});
            }
        }
        text.remove_prefix(length);
    }
    return letters;
}

float WidthOf(const TextLine& line) {
    float ems = 0;
    for (const Letter& letter : line) ems += letter.glyph.advance;
    return ems;
}

void TrimEnd(TextLine& line) {
    while (!line.empty() && line.back().character == U' ') line.pop_back();
}

// How many letters go on the first line. A word that is wider than the line is broken.
std::size_t FirstLineLength(std::span<const Letter> letters, float ems) {
    std::size_t afterSpace = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == U'\n') return i + 1;
        width += letters[i].glyph.advance;
        if (letters[i].character == U' ') {
            // A space never causes a break itself, so spaces may hang over the end and are trimmed
            // later. With one-em letters and room for 3, "ab cd" passes the limit at "c" and
            // breaks after the space.
            afterSpace = i + 1;
        } else if (width > ems && i > 0) {
            // Asking for `i > 0` puts at least one letter on a line, however narrow it is, so the
            // caller's loop moves on.
            return afterSpace > 0 ? afterSpace : i;
        }
    }
    return letters.size();
}

/// A text broken into lines at one size.
class Paragraph {
public:
    Paragraph(std::span<const Letter> letters, const TextStyle& style, Vec2 box)
        : font(&Font::Of(style.weight)), style(style), box(box) {
        const float lineEms = style.wrap ? Room().x : std::numeric_limits<float>::infinity();
        while (!letters.empty()) {
            const std::size_t length = FirstLineLength(letters, lineEms);
            TextLine& line = lines.emplace_back(letters.begin(), letters.begin() + length);
            letters = letters.subspan(length);
            // Letters remain, yet the line ends in neither a space nor a newline, so a word was
            // cut.
            brokeWord = brokeWord || (!letters.empty() && line.back().character > U' ');
            if (line.back().character == U'\n') line.pop_back();
            TrimEnd(line);
        }
    }

    bool Fits() const {
        const auto fits = [this](const TextLine& line) { return WidthOf(line) <= Room().x; };
        // A broken word counts as not fitting, so the text shrinks, where it may, before words are
        // split.
        return !brokeWord && HeightOf(lines.size()) <= Room().y && std::ranges::all_of(lines, fits);
    }

    void CutToBox() {
        const std::size_t count = lines.size();
        while (lines.size() > 1 && HeightOf(lines.size()) > Room().y) lines.pop_back();
        for (TextLine& line : lines) {
            // The last line left also gets an ellipsis when lines below it were dropped, even if
            // it is short itself.
            const bool goesOn = &line == &lines.back() && lines.size() < count;
            if (goesOn || WidthOf(line) > Room().x) EndOnEllipsis(line);
        }
    }

    TextLayout Place() const {
        TextLayout layout{.style = style, .lineCount = static_cast<int>(lines.size())};
        // Align values 0, 1 and 2 put none, half or all of the free space on the left. The
        // vertical share is turned round because y grows upwards: 0 gives 1, which is the top.
        const Vec2 share(float(style.align) / 2, 1 - float(style.verticalAlign) / 2);
        const float height = HeightOf(lines.size()) * style.size;
        const float bottom = (box.y - height) * share.y;
        layout.bounds = {{box.x * share.x, bottom}, {box.x * share.x, bottom + height}};

        float baseline = bottom + height - font->Ascent() * style.size;
        for (const TextLine& line : lines) {
            Vec2 pen((box.x - WidthOf(line) * style.size) * share.x, baseline);
            layout.bounds.Include(pen);
            for (const auto& [character, glyph, color] : line) {
                if (character != U' ')
                    layout.glyphs.push_back({glyph.font, glyph.index, pen, color});
                pen.x += glyph.advance * style.size;
            }
            layout.bounds.Include(pen);
            baseline -= font->LineHeight() * style.size;
        }
        return layout;
    }

private:
    // In ems, as are the lines' widths and heights.
    Vec2 Room() const {
        const auto room = [this](float side) {
            // A side of zero or less sets no limit. A side of 200 at size 40 has room for 5 ems,
            // plus the slack.
            return side > 0 ? side / style.size * SLACK : std::numeric_limits<float>::infinity();
        };
        return {room(box.x), room(box.y)};
    }

    float HeightOf(std::size_t count) const { return font->LineHeight() * float(count); }

    void EndOnEllipsis(TextLine& line) const {
        const Glyph& dots = font->GlyphOf(U'…');
        float excess = WidthOf(line) + dots.advance - Room().x;
        // Letters go until the dots have room. Six one-em letters and one-em dots in a room of 5
        // are 2 over, so two letters leave.
        for (; !line.empty() && excess > 0; line.pop_back()) excess -= line.back().glyph.advance;
        TrimEnd(line);
        line.push_back({U'…', dots, line.empty() ? style.color : line.back().color});
    }

    const Font* font;
    TextStyle style;
    Vec2 box;
    std::vector<TextLine> lines;
    bool brokeWord = false;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<Letter> letters = ReadLetters(text, style);
    TextStyle fitted = style;
    Paragraph paragraph(letters, fitted, box);
    while (style.minSize > 0 && fitted.size > style.minSize && !paragraph.Fits()) {
        // The last step is held at the least size: from 40 with a least size of 39, 38.4 becomes
        // 39 and the loop ends.
        fitted.size = std::max(style.minSize, fitted.size * SHRINK_STEP);
        paragraph = Paragraph(letters, fitted, box);
    }
    if (style.ellipsis) paragraph.CutToBox();
    return paragraph.Place();
}

}  // namespace huevella
