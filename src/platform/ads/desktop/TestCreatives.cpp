/*
 * Makes the contents of native test ads: fixed texts, and pictures drawn pixel by pixel. Draw asks
 * a shape function how far each point lies outside its edge, negative meaning inside; the parts of
 * a shape are joined by taking the smallest distance.
 */
#include "platform/ads/desktop/TestCreatives.h"

#include "engine/render/Texture.h"

namespace huevella::platform {
namespace {

constexpr Color SLATE = Color::Hex(0x52627a);
constexpr Color FOG = Color::Hex(0xdde5f0);

/// A grey picture of a shape, given by the distance to its edge in heights from the middle.
std::shared_ptr<Texture> Draw(int width, int height, float (*distanceOutside)(Vec2)) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half moves to the pixel's centre, and the middle of the picture becomes the
            // origin. Dividing both axes by the height keeps shapes undistorted: 384 by 256 spans
            // about -0.75 to 0.75 across and -0.5 to 0.5 along y.
            const Vec2 point = (Vec2(x, y) + 0.5f - Vec2(width, height) / 2.0f) / float(height);
            // Back in pixels, this softens the edge over about one pixel: on the edge itself the
            // two colours mix evenly.
            const float outside = std::clamp(distanceOutside(point) * height + 0.5f, 0.0f, 1.0f);
            const Color color = Mix(SLATE, FOG, outside);
            image.At(x, y) = {std::uint8_t(color.r * 255), std::uint8_t(color.g * 255),
                              std::uint8_t(color.b * 255), 255};
        }
    }
    return std::make_shared<Texture>(std::move(image));
}

// A ring from radius 0.24 to 0.34 around a disc of radius 0.12.
float Target(Vec2 point) {
    const float radius = glm::length(point);
    return std::min(std::abs(radius - 0.29f) - 0.05f, radius - 0.12f);
}

float Landscape(Vec2 point) {
    const float sun = glm::length(point - Vec2(0.38f, 0.22f)) - 0.12f;
    // Slopes of 45 degrees on both sides, filled below a tip at (-0.25, 0.15); the hill's tip is
    // at (0.32, -0.12).
    const float peak = point.y - 0.15f + std::abs(point.x + 0.25f);
    const float hill = point.y + 0.12f + std::abs(point.x - 0.32f);
    return std::min({sun, peak, hill});
}

float LetterI(Vec2 point) {
    const float dot = glm::length(point - Vec2(0, 0.24f)) - 0.09f;
    // The clamp finds the nearest point of a line from -0.24 to 0, which gives the stem round
    // ends.
    const float stem = glm::length(point - Vec2(0, std::clamp(point.y, -0.24f, 0.0f))) - 0.08f;
    return std::min(dot, stem);
}

}  // namespace

NativeAdAssets TestCreative(int number, const std::string& adUnitId) {
    NativeAdAssets assets{.adChoicesLogo = Draw(48, 48, LetterI),
                          .headline = "Test ad",
                          .bodyText = "A native placeholder. It sells nothing.",
                          .callToAction = "Test",
                          .starRating = 4.5,
                          .store = "Test store",
                          .price = "Free",
                          .advertiser = "Test advertiser",
                          .responseInfo = adUnitId};
    // By the remainder of 4: 0 has both pictures, 1 only the icon, 2 only the image and 3 neither.
    if (number % 4 < 2) assets.icon = Draw(256, 256, Target);
    if (number % 2 == 0) assets.images = {Draw(384, 256, Landscape)};
    return assets;
}

}  // namespace huevella::platform
