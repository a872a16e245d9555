/*
 * Checks a level's plain values before a scene is built from them and puts the first fault found
 * into words. The level as a whole is tested first, then outlines, areas and decor in list order.
 * The overload of `FaultOf` that fits the element type judges each shape and returns a fixed
 * phrase, to which `FirstFault` adds the kind and name. Limits are written as conditions that must
 * hold, so a NaN fails them too.
 */
#include "data/bundles/LevelDescription.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace huevella {
namespace {

constexpr int LENGTH_SAMPLES_PER_SEGMENT = 10;
/// Rounding gives even a curve that stands still a little length.
constexpr float SHORTEST_LENGTH = 1e-3f;

/// What is wrong, or null.
using Fault = const char*;

// These comparisons are all false for a NaN.

bool IsNear(Vec2 point) {
    return std::abs(point.x) <= LevelDescription::MAX_COORDINATE &&
           std::abs(point.y) <= LevelDescription::MAX_COORDINATE;
}

// A curve without points passes, which an area without a spline relies on.
bool IsNear(const Curve& curve) {
    return std::ranges::all_of(curve.points, [](const ControlPoint& point) {
        return IsNear(point.position) && IsNear(point.handleIn) && IsNear(point.handleOut);
    });
}

bool IsSaneFactor(float value) {
    return value >= 1e-3f && value <= 1e4f;
}

// Both ends are excluded: 32767 and -32767 pass, 32768 and -32768 do not.
bool IsSaneOrder(int order) {
    constexpr int LIMIT = 1 << 15;
    return order > -LIMIT && order < LIMIT;
}

bool IsColor(Color color) {
    return std::ranges::all_of(std::array{color.r, color.g, color.b, color.a},
                               [](float channel) { return channel >= 0 && channel <= 1; });
}

Fault FaultOf(const OutlineDescription& outline) {
    const OutlineSettings& settings = outline.settings;
    // The count comes first, so that an oversized curve is turned away before its points are
    // walked and measured.
    if (outline.spline.points.size() > LevelDescription::MAX_POINTS) return "has too many points";
    if (!IsNear(outline.spline)) return "has a coordinate out of range";
    // Negating `>` also catches a NaN length, which `<=` would let through.
    if (!(CurveRuler(outline.spline, LENGTH_SAMPLES_PER_SEGMENT).Length() > SHORTEST_LENGTH))
        return "has no length";
    if (!IsSaneFactor(settings.lineWidth) || !IsSaneFactor(settings.drawSpeedMultiplier) ||
        !IsSaneOrder(settings.sortingOrder)) {
        return "has a setting out of range";
    }
    return nullptr;
}

Fault FaultOf(const AreaDescription& area) {
    const ColorAreaSettings& settings = area.settings;
    if (settings.boundaryPoints.size() < 3) return "has fewer than three points";
    if (settings.boundaryPoints.size() > LevelDescription::MAX_POINTS) return "has too many points";
    // `IsNear` is overloaded, so its bare name can't be passed to the algorithm; the lambda picks
    // the version for a point.
    if (!std::ranges::all_of(settings.boundaryPoints, [](Vec2 point) { return IsNear(point); }) ||
        !IsNear(settings.startPosition) || !IsNear(area.spline)) {
        return "has a coordinate out of range";
    }
    if (!IsColor(settings.rightColor) || !IsColor(settings.otherColor1) ||
        !IsColor(settings.otherColor2) || !IsSaneFactor(settings.areaPointMultiplier) ||
        !IsSaneOrder(settings.sortingOrder)) {
        return "has a setting out of range";
    }
    return nullptr;
}

Fault FaultOf(const DecorDescription& decor) {
    // The scale is held only to the coordinate range, so zero and negative scales pass.
    if (!IsNear(decor.position) || !IsNear(decor.scale)) return "has a coordinate out of range";
    if (!IsSaneFactor(decor.image.pixelsPerUnit) || !IsSaneOrder(decor.sortingOrder)) {
        return "has a setting out of range";
    }
    return nullptr;
}

// An area named "sky" with two boundary points gives "area 'sky' has fewer than three points".
std::optional<std::string> FirstFault(std::string_view kind, const auto& items) {
    for (const auto& item : items) {
        if (Fault fault = FaultOf(item)) return fmt::format("{} '{}' {}", kind, item.name, fault);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LevelDescription::FindFault() const {
    if (areas.empty()) return "the level has no colour area";
    // The longest of the three lists decides: 512 outlines beside 512 areas pass, 513 of one kind
    // do not.
    if (std::max({outlines.size(), areas.size(), decor.size()}) > MAX_SHAPES) {
        return "the level has too many shapes";
    }
    // A missing centre is tested as the origin, which passes.
    if (!IsSaneFactor(brushSizeMultiplier) || !IsSaneFactor(pictureFullImage.pixelsPerUnit) ||
        !IsNear(center.value_or(Vec2(0)))) {
        return "the level has a setting out of range";
    }
    if (auto fault = FirstFault("outline", outlines)) return fault;
    if (auto fault = FirstFault("area", areas)) return fault;
    return FirstFault("decor", decor);
}

}  // namespace huevella
