/*
 * Tests that PNG images survive encoding and decoding, and that bad data is refused.
 */
#include <gtest/gtest.h>

#include "engine/image/Bitmap.h"

namespace huevella {
namespace {

Bitmap Gradient() {
    Bitmap bitmap(7, 5);
    for (int i = 0; i < 35; ++i) {
        // Alpha starts at 0, so the first pixel shows whether colour is kept under full
        // transparency.
        bitmap.pixels[i] = {std::uint8_t(i * 7), std::uint8_t(255 - i), 9, std::uint8_t(i * 5)};
    }
    return bitmap;
}

TEST(Png, KeepsEveryPixelWithItsAlpha) {
    const auto decoded = DecodePng(EncodePng(Gradient()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 7);
    EXPECT_EQ(decoded->pixels, Gradient().pixels);
}

TEST(Png, DamagedOrAbsurdlyLargeIsRefused) {
    const Bytes whole = EncodePng(Gradient());
    // The closing IEND chunk is 12 bytes long and holds no pixels, so the cuts tried all fall
    // before its end.
    const std::size_t endChunkBytes = 12;
    for (std::size_t length = 0; length < whole.size() - endChunkBytes; ++length) {
        EXPECT_FALSE(DecodePng(ByteView(whole).first(length))) << length;
    }
    Bytes flipped = whole;
    flipped[whole.size() / 2] ^= 0x10;
    EXPECT_FALSE(DecodePng(flipped));
    EXPECT_FALSE(DecodePng(EncodePng(Bitmap(MAX_PNG_SIDE + 1, 1))));
}

}  // namespace
}  // namespace huevella
