#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Bytes.h"

namespace huevella {

/// Eight bits a channel, the colours not multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// An image in memory, row by row from the bottom. Any thread may work on one.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

constexpr int MAX_PNG_SIDE = 4096;

/// Nothing when the PNG is damaged, or a side is longer than `MAX_PNG_SIDE`.
std::optional<Bitmap> DecodePng(ByteView png);

/// Throws for a bitmap without pixels.
Bytes EncodePng(const Bitmap& bitmap);

}  // namespace huevella
