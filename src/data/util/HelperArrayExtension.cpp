/*
 * Converts whole lists of points and indices by passing the header's single-value functions to one
 * shared template. The results are new vectors of the same length and order, and empty input gives
 * an empty one.
 */
#include "data/util/HelperArrayExtension.h"

#include <algorithm>

namespace huevella::HelperArrayExtension {
namespace {

template <class To, class From>
std::vector<To> ConvertEach(std::span<const From> items, To (*convert)(From)) {
    std::vector<To> converted(items.size());
    std::ranges::transform(items, converted.begin(), convert);
    return converted;
}

}  // namespace

std::vector<Vec2> ConvertToVector2(std::span<const Vec3> points) {
    return toVector2Array(points);
}

std::vector<Vec2> toVector2Array(std::span<const Vec3> points) {
    // The explicit types choose between the two overloads of getV3fromV2, which deduction can't
    // do.
    return ConvertEach<Vec2, Vec3>(points, getV3fromV2);
}

std::vector<Vec3> toVector3Array(std::span<const Vec2> points) {
    return ConvertEach<Vec3, Vec2>(points, getV3fromV2);
}

std::vector<int> toIntArray(std::span<const std::uint16_t> values) {
    return ConvertEach(values, getInt);
}

// Values outside 0 to 65535 wrap around: 65537 becomes 1.
std::vector<std::uint16_t> toUshoartArray(std::span<const int> values) {
    return ConvertEach(values, getushort);
}

}  // namespace huevella::HelperArrayExtension
