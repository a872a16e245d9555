#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace huevella {

// X runs right and Y up, in the world, on the screen and in images. Cameras look along +Z.
// Like plain numbers these start out undefined: write `Vec2 point{};` for zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

constexpr float PI = 3.14159265358979323846f;

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Direction(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Positive when `b` points to the left of `a`.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A box whose sides follow the axes.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    /// The box without size at `point`, from which to grow one with `Include`.
    static Rect At(Vec2 point) { return {point, point}; }
    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }

    void Include(Vec2 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Include(const Rect& other) {
        Include(other.min);
        Include(other.max);
    }

    bool operator==(const Rect&) const = default;
};

/// What both boxes cover. Where they don't meet it has no area.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

/// With each side moved out by `margin`.
inline Rect Grown(const Rect& box, float margin) {
    return {box.min - margin, box.max + margin};
}

}  // namespace huevella
