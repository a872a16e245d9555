/*
 * Fills colour areas with evenly spaced sample points and measures bounds. The areas are sorted
 * top-most first and one grid is laid over their common box; each area then claims free points row
 * by row, between the places where its outline crosses the row. Points are handed out after the
 * last claim, which gives the column order. The single-point test uses the same crossings and
 * half-open limits.
 */
#include "gameplay/geometry/PolygonUtilities.h"

#include <algorithm>
#include <limits>

namespace huevella::PolygonUtilities {
namespace {

/// Where the edge meets the horizontal line at `y`.
float CrossingX(Vec2 from, Vec2 to, float y) {
    // The ends must differ in height, or this divides by zero; both callers pass over level edges.
    // From (0, 0) to (4, 2), y = 1 gives x = 2.
    return from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
}

std::vector<float> GridLines(float first, float last, float spacing) {
    std::vector<float> lines;
    for (float line = first; line <= last; line += spacing) {
        lines.push_back(line);
        // So far out that the spacing is lost in the rounding.
        if (!(line + spacing > line)) break;
    }
    return lines;
}

/// A sample grid in which areas claim points. It gives what `IsPointInPolygon` would for every
/// point, but works out each row's crossings only once.
class Grid {
public:
    Grid(const Rect& box, float spacing)
        : columns(GridLines(box.min.x, box.max.x, spacing)),
          rows(GridLines(box.min.y, box.max.y, spacing)),
          owners(columns.size() * rows.size()),
          crossings(rows.size()) {}

    /// Gives the area every point inside it that is still free.
    void Claim(SampledArea& area) {
        FindCrossings(area.polygonData.points);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            std::vector<float>& xs = crossings[row];
            std::ranges::sort(xs);
            // Sorted crossings pair up as entry and exit: 1, 4, 6, 9 gives the runs 1 to 4 and 6
            // to 9, and leaves the gap free.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                ClaimRun(area, row, xs[i], xs[i + 1]);
            // Emptied so that the next area's crossings do not mix with these.
            xs.clear();
        }
    }

    void HandOutPoints() const {
        // Owners are stored column by column, so one iterator keeps step with both loops; it must
        // advance over free points too.
        auto owner = owners.begin();
        for (float x : columns) {
            for (float y : rows) {
                if (SampledArea* area = *owner++) area->runtimeAreaPoints.emplace_back(x, y);
            }
        }
    }

private:
    static std::size_t FirstFrom(const std::vector<float>& lines, float value) {
        return std::ranges::lower_bound(lines, value) - lines.begin();
    }

    void FindCrossings(std::span<const Vec2> polygon) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % polygon.size()];
            const auto [low, high] = std::minmax(from.y, to.y);
            // The lower end counts and the upper does not, so a corner where the outline carries
            // on upwards counts once, and a level edge or a repeated closing point adds nothing.
            for (auto row = FirstFrom(rows, low); row < rows.size() && rows[row] < high; ++row) {
                crossings[row].push_back(CrossingX(from, to, rows[row]));
            }
        }
    }

    void ClaimRun(SampledArea& area, std::size_t row, float left, float right) {
        for (auto x = FirstFrom(columns, left); x < columns.size() && columns[x] < right; ++x) {
            SampledArea*& owner = owners[x * rows.size() + row];
            // The first claim stands, which is why the areas must come sorted from the top.
            if (!owner) owner = &area;
        }
    }

    std::vector<float> columns;
    std::vector<float> rows;
    std::vector<SampledArea*> owners;
    std::vector<std::vector<float>> crossings;
};

}  // namespace

bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[i + 1 == polygon.size() ? 0 : i + 1];
        // Counts the edges to the right of the point; an odd number means inside.
        if ((from.y > point.y) != (to.y > point.y) && point.x < CrossingX(from, to, point.y)) {
            inside = !inside;
        }
    }
    return inside;
}

void GetAllPointsInsidePolygon(SampledArea& colorArea, float pointSpacing) {
    GetAllPointsInsideMultiplePolygons(std::span(&colorArea, 1), pointSpacing);
}

void GetAllPointsInsideMultiplePolygons(AreaList colorAreas, float pointSpacing) {
    // Areas of equal order keep their place in the list, so the earlier one wins shared points.
    std::ranges::stable_sort(colorAreas, std::greater(), &SampledArea::sortingOrder);
    if (colorAreas.empty() || colorAreas.front()->polygonData.points.empty()) return;

    Grid grid(CalculateBoundingBox(colorAreas), pointSpacing);
    for (SampledArea* area : colorAreas) grid.Claim(*area);
    grid.HandOutPoints();
}

void GetBoundingBoxOfMultiplePolygons(const AreaList& colorAreas, Vec2& min, Vec2& max) {
    for (const SampledArea* area : colorAreas) {
        for (Vec2 point : area->polygonData.points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
}

Rect CalculateBoundingBox(const AreaList& colorAreas) {
    if (colorAreas.empty()) return {};
    constexpr float FAR = std::numeric_limits<float>::max();
    // Starts inside out, so that the first point sets both corners.
    Rect box{Vec2(FAR), Vec2(-FAR)};
    GetBoundingBoxOfMultiplePolygons(colorAreas, box.min, box.max);
    return box;
}

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Rect box = Rect::At(points[0]);
    for (Vec2 point : points) box.Include(point);
    return box;
}

}  // namespace huevella::PolygonUtilities
