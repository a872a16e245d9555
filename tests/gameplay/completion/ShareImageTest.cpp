/*
 * Checks how a share image is put together: a white page, the picture and, in the bottom right
 * corner, the logo. Row 0 is the bottom row.
 */
#include <gtest/gtest.h>

#include "gameplay/completion/TextureCombiner.h"

namespace huevella {
namespace {

constexpr Pixel PAPER{255, 255, 255, 255};
constexpr Pixel INK{10, 20, 30, 128};

TEST(ShareImage, TheLogoLiesTenPixelsFromTheBottomRightCornerOfAWhitePage) {
    constexpr Pixel FAINT_PAINT{200, 0, 0, 1};
    Bitmap picture(384, 384);
    picture.At(320, 20) = FAINT_PAINT;
    Bitmap logo(64, 32, INK);
    // This logo pixel lands at (310 + 10, 10 + 10) = (320, 20), so the faint paint there must show
    // through.
    logo.At(10, 10) = {};

    const Bitmap image = TextureCombiner::MakeShareImage(picture, Texture(logo))->Read();

    // The left edge is 384 - 10 - 64 = 310, so the logo covers columns 310 to 373 and rows 10 to
    // 41.
    EXPECT_EQ(image.At(310, 10), INK);
    EXPECT_EQ(image.At(373, 41), INK);
    EXPECT_EQ(image.At(320, 20), FAINT_PAINT);
    EXPECT_EQ(std::ranges::count(image.pixels, PAPER), 384 * 384 - 64 * 32);
}

TEST(ShareImage, ALogoLargerThanThePictureIsCutOff) {
    const Bitmap image =
        TextureCombiner::MakeShareImage(Bitmap(16, 16), Texture(Bitmap(64, 32, INK)))->Read();

    // The margins leave columns 0 to 5 and rows 10 to 15 of the page for the logo.
    EXPECT_EQ(std::ranges::count(image.pixels, INK), 6 * 6);
}

}  // namespace
}  // namespace huevella
