/*
 * Judges the screen by its physical size, worked out from the pixels and density that Screen
 * holds.
 */
#include "engine/runtime/DeviceUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Screen.h"

namespace huevella::DeviceUtil {

constexpr float TABLET_DIAGONAL_INCHES = 6.5f;
constexpr float BASE_DPI = 160;

float SQRDeviceDiagonalSizeInInches() {
    const Vec2 inches = Screen::Size() / Screen::Dpi();
    return glm::dot(inches, inches);
}

bool IsTablet() {
    const auto [shorter, longer] = std::minmax({Screen::Width(), Screen::Height()});
    // Whole-number division drops the fraction, so 1999 by 1000 pixels still passes and 2000 by
    // 1000 does not.
    return SQRDeviceDiagonalSizeInInches() > TABLET_DIAGONAL_INCHES * TABLET_DIAGONAL_INCHES &&
           longer / shorter < 2;
}

float CalculateBannerHeight() {
    // At 220 dpi, 1.375 rounds to 1, so a height of 960 gives 90 pixels.
    const float scale = std::nearbyint(Screen::Dpi() / BASE_DPI);
    if (Screen::Height() > 720 * scale) return 90 * scale;
    if (Screen::Height() > 400 * scale) return 50 * scale;
    return 32 * scale;
}

}  // namespace huevella::DeviceUtil
