#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// Conversions of points and indices. Z is dropped or 0; an index keeps its low 16 bits.
namespace huevella::HelperArrayExtension {

inline Vec3 getV3fromV2(Vec2 point) {
    return {point, 0};
}
inline Vec2 getV3fromV2(Vec3 point) {
    return {point.x, point.y};
}
inline int getInt(std::uint16_t value) {
    return value;
}
inline std::uint16_t getushort(int value) {
    return static_cast<std::uint16_t>(value);
}

std::vector<Vec2> ConvertToVector2(std::span<const Vec3> points);
std::vector<Vec2> toVector2Array(std::span<const Vec3> points);
std::vector<Vec3> toVector3Array(std::span<const Vec2> points);
std::vector<int> toIntArray(std::span<const std::uint16_t> values);
std::vector<std::uint16_t> toUshoartArray(std::span<const int> values);

}  // namespace huevella::HelperArrayExtension
