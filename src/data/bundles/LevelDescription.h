#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Bytes.h"
#include "engine/geometry/Curve.h"
#include "gameplay/level/LevelSettings.h"

namespace huevella {

/// A sprite, pivoted on its centre. Without bytes there is none.
struct ImageDescription {
    Bytes png;
    float pixelsPerUnit = 100;

    bool operator==(const ImageDescription&) const = default;
};

struct OutlineDescription {
    std::string name;
    Curve spline;
    OutlineSettings settings;

    bool operator==(const OutlineDescription&) const = default;
};

struct AreaDescription {
    std::string name;
    /// What the boundary was taken from, for the editor. Without points there is none.
    Curve spline;
    ColorAreaSettings settings;

    bool operator==(const AreaDescription&) const = default;
};

struct DecorDescription {
    std::string name;
    ImageDescription image;
    Vec2 position{};
    Vec2 scale{1};
    int sortingOrder = 0;

    bool operator==(const DecorDescription&) const = default;
};

/// One picture's playable content as plain values, all in world space.
struct LevelDescription {
    /// No coordinate may lie further out: the sample grids must end, and soon.
    static constexpr float MAX_COORDINATE = 100;
    /// Of each kind of shape, and of one shape's points: a level is set up within one frame.
    static constexpr std::size_t MAX_SHAPES = 512;
    static constexpr std::size_t MAX_POINTS = 2048;

    std::vector<OutlineDescription> outlines;
    std::vector<AreaDescription> areas;
    std::vector<DecorDescription> decor;
    std::string pictureDescription;
    ImageDescription pictureFullImage;
    float brushSizeMultiplier = 1;
    std::optional<Vec2> center;

    /// Why the play loop could not run it, or nothing when it can. Images are not decoded.
    std::optional<std::string> FindFault() const;

    bool operator==(const LevelDescription&) const = default;
};

}  // namespace huevella
