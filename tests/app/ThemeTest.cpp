/*
 * Checks the look of the app against its real sprites: text contrast, pen tips and the share
 * stamp. Two helpers turn colours into a contrast ratio, and another decodes a sprite's PNG so
 * that single pixels can be tested. Colours and pivots come from the theme, the built widgets and
 * the pen catalogue, so a change on either side that breaks the match fails here.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/theme/Pens.h"
#include "app/theme/Widgets.h"
#include "engine/image/Bitmap.h"
#include "engine/io/Assets.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

constexpr float READABLE_CONTRAST = 4.5f;

float Luminance(Color color) {
    // Undoes the sRGB curve, since the weights below hold for linear light only.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(Color a, Color b) {
    // The braces choose the overload that returns values; plain arguments would give references to
    // temporaries that are already gone.
    const auto [dark, light] = std::minmax({Luminance(a), Luminance(b)});
    // Runs from 1 for equal colours to 21 for black on white: 1.05 / 0.05.
    return (light + 0.05f) / (dark + 0.05f);
}

Bitmap PixelsOf(const std::string& sprite) {
    return DecodePng(Assets::Read("sprites/" + sprite + ".png").value()).value();
}

using ThemeTest = EngineTest;

TEST_F(ThemeTest, TextCanBeReadOnEverySurface) {
    std::vector<Color> surfaces{Theme::PAPER, Theme::PAPER_SHADE, Theme::CARD};
    for (const Color pastel : Theme::PASTELS) surfaces.push_back(pastel);
    for (const Color text : {Theme::INK, Theme::INK_SOFT, Theme::PRIMARY}) {
        for (const Color surface : surfaces) EXPECT_GE(Contrast(text, surface), READABLE_CONTRAST);
    }
}

TEST_F(ThemeTest, AButtonsTextCanBeReadOnItsFace) {
    const std::pair<ButtonTone, std::string> faces[] = {
        {ButtonTone::Primary, "ui/button_primary"},
        {ButtonTone::Secondary, "ui/button_secondary"},
        {ButtonTone::Reward, "ui/button_accent"},
        {ButtonTone::Confirm, "ui/button_confirm"}};
    UiRect& screen = ScreenCanvas("Screen").Area();
    for (const auto& [tone, face] : faces) {
        const Button& button = TextButton(screen, "Go", "Go", tone);
        const Color text = button.Object().FindChild("Label")->Get<UiText>().style.color;
        for (const std::string& sprite : {face, face + "_pressed"}) {
            const Bitmap bitmap = PixelsOf(sprite);
            const Pixel middle = bitmap.At(bitmap.width / 2, bitmap.height / 2);
            // Packs the channels as 0xRRGGBB: 255, 128, 0 becomes 0xff8000.
            const Color ground = Color::Hex(middle.r << 16 | middle.g << 8 | middle.b);
            EXPECT_GE(Contrast(text, ground), READABLE_CONTRAST) << sprite;
        }
    }
}

TEST_F(ThemeTest, EveryPenDrawsWithItsPointOnTheOrigin) {
    constexpr float TOLERANCE_PIXELS = 4;
    const GamePenData catalogue = PenCatalogue();
    int id = 0;
    for (const std::string name :
         {"pencil", "crayon", "marker", "brush", "quill", "rocket", "wand"}) {
        // The names stand in the order of the pen ids, from 0 up.
        const Sprite& tip = catalogue.penDataDict.at(id++).penTipSprite;
        ASSERT_EQ(tip.texture, LoadSprite("pens/" + name + "_tip").texture);

        const Bitmap bitmap = PixelsOf("pens/" + name + "_tip");
        // The pivot is a share of the size: 0.25 of a width of 200 puts the origin at 50, so the
        // first solid pixel of that row may lie from 46 to 54.
        const Vec2 origin = tip.pivot * tip.Size();
        int point = 0;
        while (point < bitmap.width && bitmap.At(point, int(origin.y)).a < 128) ++point;
        EXPECT_NEAR(float(point), origin.x, TOLERANCE_PIXELS) << name;
    }
}

// The stamp replaces the picture's pixels, so a half-clear one would cut a hole in it.
TEST_F(ThemeTest, TheShareStampHasNoHalfClearPixels) {
    const Bitmap stamp = PixelsOf("logo/stamp");
    const auto withOpacity = [&](int a) { return std::ranges::count(stamp.pixels, a, &Pixel::a); };
    // Keeps an empty stamp from passing the next check.
    EXPECT_GT(withOpacity(255), 1000);
    EXPECT_EQ(withOpacity(255) + withOpacity(0), std::ssize(stamp.pixels));
}

}  // namespace
}  // namespace huevella
