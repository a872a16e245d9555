/*
 * Reads and checks the text form of a screen.
 */
#include "app/Options.h"

#include <cstdio>

namespace huevella {
namespace {

constexpr int MIN_SIDE_PIXELS = 64;
constexpr int MAX_SIDE_PIXELS = 4096;
constexpr int MIN_DPI = 40;
constexpr int MAX_DPI = 1000;

bool IsSide(int pixels) {
    return pixels >= MIN_SIDE_PIXELS && pixels <= MAX_SIDE_PIXELS;
}

}  // namespace

std::optional<ScreenFormat> ParseScreenFormat(const std::string& text) {
    int width = 0, height = 0, dpi = 0;
    char more = 0;
    // `%c` catches trailing text: "540x960@220x" fills four values, not three, and is refused.
    // Five digits at most keep the numbers within an `int`.
    if (std::sscanf(text.c_str(), "%5dx%5d@%5d%c", &width, &height, &dpi, &more) != 3) return {};
    if (!IsSide(width) || !IsSide(height) || dpi < MIN_DPI || dpi > MAX_DPI) return {};
    return ScreenFormat{width, height, static_cast<float>(dpi)};
}

}  // namespace huevella
