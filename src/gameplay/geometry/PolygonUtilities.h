#pragma once

#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "gameplay/geometry/PolygonData.h"

/// Sample grids and bounds of colour areas. A grid starts on the lower left corner of its box,
/// advances by repeated addition, and is appended column by column, each from the bottom.
namespace huevella::PolygonUtilities {

/// Made from a list of areas, or from a list of handles to them.
struct AreaList : std::vector<SampledArea*> {
    AreaList(std::span<SampledArea> areas) {
        for (SampledArea& area : areas) push_back(&area);
    }
    AreaList(std::vector<SampledArea>& areas) : AreaList(std::span(areas)) {}

    template <class Area>
    AreaList(const std::vector<Handle<Area>>& areas) {
        for (const auto& area : areas) push_back(&*area);
    }
};

/// By the even-odd rule. Of a rectangle's sides, the left and the bottom count as inside.
bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon);

/// Appends the grid points inside the area, laid over its own box, to its `runtimeAreaPoints`.
void GetAllPointsInsidePolygon(SampledArea& colorArea, float pointSpacing);

/// Lays one grid over all the areas, and appends each point to the top-most area that holds it.
void GetAllPointsInsideMultiplePolygons(AreaList colorAreas, float pointSpacing);

/// Widens `min` and `max` to take in every area.
void GetBoundingBoxOfMultiplePolygons(const AreaList& colorAreas, Vec2& min, Vec2& max);

/// The box around all the areas; all zero when there are none.
Rect CalculateBoundingBox(const AreaList& colorAreas);

/// The box around the points; all zero when there are none.
Rect BoundsOf(std::span<const Vec2> points);

}  // namespace huevella::PolygonUtilities
