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

inline float Area(const Rect& box) {
    return box.Width() * box.Height();
}

inline Rect WholePixelsAround(const Rect& box) {
    return {glm::floor(box.min), glm::ceil(box.max)};
}

}  // namespace huevella
