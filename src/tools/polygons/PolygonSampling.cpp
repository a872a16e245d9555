#include "tools/polygons/PolygonSampling.h"

#include <limits>
#include <stdexcept>

namespace huevella::PolygonUtilities {

std::vector<Vec2> DistributePointsInsidePolygon(std::span<const Vec2> polygon, float pointSpacing) {
    constexpr float MOST_GRID_POINTS = 1e8f;
    if (polygon.empty()) throw std::invalid_argument("The polygon has no points");
    const Vec2 lines = BoundsOf(polygon).Size() / pointSpacing + 1.0f;
    if (!(pointSpacing > 0 && lines.x * lines.y <= MOST_GRID_POINTS)) {
        throw std::out_of_range("The spacing is too small for the polygon");
    }
    SampledArea area{.polygonData = {{polygon.begin(), polygon.end()}}};
    GetAllPointsInsidePolygon(area, pointSpacing);
    return area.runtimeAreaPoints;
}

}  // namespace huevella::PolygonUtilities

namespace huevella::tools::PolygonPointDistributor {
namespace {

// These measure each edge from its later end, and the game from its earlier one. That rounds
// differently, which decides about a point that lies right on the edge.
std::vector<Vec2> Backwards(std::span<const Vec2> polygon) {
    return {polygon.rbegin(), polygon.rend()};
}

}  // namespace

std::vector<Vec2> GetRuntimeAreaPoints(std::span<const Vec2> polygonVertices) {
    if (polygonVertices.empty()) return {};
    return PolygonUtilities::DistributePointsInsidePolygon(Backwards(polygonVertices), gridSpacing);
}

Rect CalculateBoundingBox(std::span<const Vec2> vertices) {
    constexpr float LARGEST = std::numeric_limits<float>::max();
    if (vertices.empty()) return {Vec2(LARGEST), Vec2(-LARGEST)};
    return PolygonUtilities::BoundsOf(vertices);
}

bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    return PolygonUtilities::IsPointInPolygon(point, Backwards(polygon));
}

}  // namespace huevella::tools::PolygonPointDistributor
