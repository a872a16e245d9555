#pragma once

#include <cstdint>

namespace huevella {

/// Red, green, blue and opacity from 0 to 1, the colours not multiplied by the opacity.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    /// The opaque colour 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator*(Color tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color WHITE{1, 1, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};
constexpr Color TRANSPARENT{0, 0, 0, 0};

/// `from` at 0, `to` at 1.
constexpr Color Mix(Color from, Color to, float t) {
    const float s = 1 - t;
    return {from.r * s + to.r * t, from.g * s + to.g * t, from.b * s + to.b * t,
            from.a * s + to.a * t};
}

}  // namespace huevella
