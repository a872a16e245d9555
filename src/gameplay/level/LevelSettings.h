#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

/// How one outline is traced and drawn: the fields of an `OutlineConfig`.
struct OutlineSettings {
    /// The finished line is closed.
    bool isLoop = true;
    /// Otherwise its joins are mitred.
    bool isRoundJoin = true;
    float lineWidth = 1;
    int sortingOrder = 0;
    /// Divides the time that the pen spends on each point.
    float drawSpeedMultiplier = 2;
    bool isToggleColorAreaAfterFinish = true;
    /// The spline is traced as it was authored, not resampled evenly first.
    bool keepDefaultSampleMode = false;

    bool operator==(const OutlineSettings&) const = default;
};

/// One area to paint: the fields of a `ColorAreaConfig`.
struct ColorAreaSettings {
    /// In world space. The first point is not repeated at the end.
    std::vector<Vec2> boundaryPoints;
    Color rightColor;
    /// The two decoy swatches.
    Color otherColor1;
    Color otherColor2;
    int sortingOrder = 0;
    float tolerance = 0.01f;
    /// Where the pen lands when a swatch is picked.
    Vec2 startPosition{};
    /// Divides the share of the area that may stay unpainted.
    float areaPointMultiplier = 1;

    bool operator==(const ColorAreaSettings&) const = default;
};

}  // namespace huevella
