/*
 * Checks how text is broken into lines, aligned, shrunk, coloured and given fonts, all through
 * LayOutText and the layout it returns. Box widths are measured from sample words with the same
 * function, so most expectations hold without knowing the font's metrics. No engine or scene is
 * needed.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

namespace huevella {
namespace {

// Without a box nothing wraps, so this is the text's natural width in the default style.
float WidthOf(std::string_view text) {
    return LayOutText(text, {}).bounds.Width();
}

TEST(TextLayout, BreaksAtSpacesAtLineEndsAndInsideOverlongWords) {
    // Room for six letters and a space. Spaces at a line's end don't count, and the 18 letters
    // without a space are cut into three lines of six.
    const float width = WidthOf("one one");
    const std::pair<const char*, int> cases[] = {
        {"", 0},         {"one one", 1},    {"one one   ", 1},         {"one one one", 2},
        {"one\none", 2}, {"one\n\none", 3}, {"oneoneoneoneoneone", 3},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(text, {}, {width, 0});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.bounds.Width(), width + 0.1f) << text;
    }
    EXPECT_EQ(LayOutText("one one one", {.wrap = false}, {width, 0}).lineCount, 1);
}

TEST(TextLayout, IsAlignedInItsBox) {
    const Vec2 box(500, 300);
    const auto bounds = [&](TextAlign align, TextVerticalAlign vertical) {
        return LayOutText("Hi\nthere", {.align = align, .verticalAlign = vertical}, box).bounds;
    };
    using enum TextAlign;
    using enum TextVerticalAlign;
    // The origin is the bottom left corner and y points up, so Left and Bottom put the text's
    // minimum at zero.
    EXPECT_NEAR(glm::length(bounds(Left, Bottom).min), 0, 0.01);
    EXPECT_NEAR(glm::distance(bounds(Center, Middle).Center(), box / 2.0f), 0, 0.01);
    EXPECT_NEAR(glm::distance(bounds(Right, Top).max, box), 0, 0.01);
}

TEST(TextLayout, ShrinksAndThenCutsToFit) {
    const Vec2 box(WidthOf("Watermelon") * 0.7f, 60);
    // Width grows with size, so a box of 0.7 times the width needs about 0.7 times the default
    // size.
    const TextLayout shrunk = LayOutText("Watermelon", {.minSize = 10}, box);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_NEAR(shrunk.style.size, 27.5, 0.6);

    const TextLayout cut =
        LayOutText("Watermelon and more", {.minSize = 36, .ellipsis = true}, box);
    EXPECT_EQ(cut.lineCount, 1);
    EXPECT_LE(cut.bounds.Width(), box.x);
    EXPECT_EQ(cut.glyphs.back().index, LayOutText("…", {}).glyphs[0].index);
}

TEST(TextLayout, ColourTagsNestAndBrokenOnesAreShown) {
    std::vector<Color> colors;
    const char* text = "a<color=#ff0000>b<color=#0000FF>c</color>d</color>e";
    for (const PlacedGlyph& glyph : LayOutText(text, {}).glyphs) colors.push_back(glyph.color);
    const Color red = Color::Hex(0xff0000);
    // A closing tag returns to the colour around it: d is red again, e black.
    EXPECT_EQ(colors, (std::vector{BLACK, red, Color::Hex(0xff), red, BLACK}));

    for (const std::string_view broken : {"<color=#ff00>", "<color=#gg0000>x", "</color>", "<"}) {
        // One glyph per byte means that the whole broken tag is shown as plain text.
        EXPECT_EQ(LayOutText(broken, {}).glyphs.size(), broken.size()) << broken;
    }
}

TEST(TextLayout, CharactersThatTheFontLacksComeFromAnother) {
    // Two letters of two bytes each and a byte that isn't valid UTF-8, which still takes up one
    // glyph.
    const TextLayout layout = LayOutText("éЖ\xff", {});
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_NE(layout.glyphs[1].font, layout.glyphs[0].font);
    // Index 0 is a font's glyph for a missing character.
    EXPECT_NE(layout.glyphs[1].index, 0u);
}

}  // namespace
}  // namespace huevella
