#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/image/Bitmap.h"

// On the device, colours are multiplied by their opacity: only then do they filter and stack right.
namespace huevella {

Pixel Premultiplied(Color color);
Bitmap Premultiplied(Bitmap bitmap);
Bitmap Unpremultiplied(Bitmap bitmap);

/// Each pixel is the mean of four. An odd side rounds up.
Bitmap Halved(const Bitmap& bitmap);

/// With its outermost pixels repeated once all round.
Bitmap Extruded(const Bitmap& bitmap);

bool IsOpaque(const Bitmap& bitmap);

/// What both boxes cover. Where they don't meet it has no area.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

inline float Area(const Rect& box) {
    return box.Width() * box.Height();
}

inline Rect Grown(const Rect& box, float margin) {
    return {box.min - margin, box.max + margin};
}

inline Rect WholePixelsAround(const Rect& box) {
    return {glm::floor(box.min), glm::ceil(box.max)};
}

}  // namespace huevella
