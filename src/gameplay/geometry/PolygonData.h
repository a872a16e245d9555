#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace huevella {

/// The polygon of one colour area. It may end with a copy of its first point.
struct PolygonData {
    std::vector<Vec2> points;
};

/// The side of a colour area that the sample grids work on. `ColorArea` derives from it.
struct SampledArea {
    PolygonData polygonData;
    int sortingOrder = 0;
    /// The coverage sample points that are still unpainted.
    std::vector<Vec2> runtimeAreaPoints;
};

}  // namespace huevella
