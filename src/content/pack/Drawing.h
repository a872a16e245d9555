#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/geometry/Curve.h"

namespace huevella {

/// How closely polygons follow the curves that they are made from, in world units.
constexpr float FLATTEN_TOLERANCE = 0.004f;

struct ShapeStyle {
    std::optional<Color> fill = BLACK;
    std::optional<Color> stroke;
    float strokeWidth = 1;
    bool evenOdd = false;
    /// Its outlines leave out the stretches that later areas hide.
    bool trim = false;
};

/// One element of a picture, with its transforms applied.
struct Shape {
    /// Its id, if it has one.
    std::string name;
    /// How to find it in the file, for messages.
    std::string place;
    std::vector<Curve> subpaths;
    ShapeStyle style;
};

/// A picture's shapes, back to front.
struct Drawing {
    std::vector<Shape> shapes;
    std::vector<Shape> decor;

    /// Throws a `Refusal` for anything but plain SVG.
    static Drawing FromSvg(std::string_view svg);

    /// Scales it into the picture box around the origin, and turns Y upwards.
    void FitToWorld();
};

/// The box around the shapes' curves, without the width of their strokes.
Rect BoundsOf(std::span<const Shape> shapes);

}  // namespace huevella
