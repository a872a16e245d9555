/*
 * Converts images between plain and premultiplied colour, and makes the halved or bordered copies
 * that go to the device. Both conversions share one loop, which settles clear and opaque pixels
 * itself and leaves only opacities from 1 to 254 to the arithmetic it is given, so nothing divides
 * by zero. Halving averages each channel by itself, which gives right colours only for
 * premultiplied input.
 */
#include "engine/render/device/Pixels.h"

#include <algorithm>

namespace huevella {
namespace {

std::uint8_t ToByte(float value) {
    // The added half rounds to the nearest: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

// Most of every image is opaque or clear, and needs no arithmetic.
template <class Convert>
Bitmap WithChannelsConverted(Bitmap bitmap, Convert convert) {
    for (Pixel& pixel : bitmap.pixels) {
        // A clear pixel loses its colour here, and no later conversion can bring it back.
        if (pixel.a == 0) pixel = {};
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(convert(*channel, pixel.a));
        }
    }
    return bitmap;
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto mean = [&](std::uint8_t Pixel::*channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) /
                                         4);
    };
    return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

}  // namespace

Pixel Premultiplied(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(alpha)};
}

Bitmap Premultiplied(Bitmap bitmap) {
    return WithChannelsConverted(std::move(bitmap),
                                 [](int value, int alpha) { return (value * alpha + 127) / 255; });
}

Bitmap Unpremultiplied(Bitmap bitmap) {
    return WithChannelsConverted(std::move(bitmap), [](int value, int alpha) {
        // Rounding loses a little: 200 at opacity 128 is stored as 100 and comes back as 199. The
        // limit catches channels brighter than their opacity, which would overflow the byte.
        return std::min(255, (value * 255 + alpha / 2) / alpha);
    });
}

Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* lower = &bitmap.At(0, 2 * y);
        // With an odd height the last row is paired with itself: of 5 rows, the third result reads
        // row 4 twice.
        const Pixel* upper = &bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, bitmap.width - 1);
            half.At(x, y) = Mean(lower[2 * x], lower[right], upper[2 * x], upper[right]);
        }
    }
    return half;
}

Bitmap Extruded(const Bitmap& bitmap) {
    Bitmap extruded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < extruded.height; ++y) {
        // Rows 0 and 1 both read source row 0, and the last two both read the last one. The image
        // needs at least one pixel.
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        extruded.At(0, y) = row[0];
        std::copy_n(row, bitmap.width, &extruded.At(1, y));
        extruded.At(bitmap.width + 1, y) = row[bitmap.width - 1];
    }
    return extruded;
}

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace huevella
