/*
 * Plans ways for the pen inside one painted area by searching a grid of square cells. The
 * constructor lays the grid around the boundary and blocks each cell too close to it. A search
 * then marks the cells near the goals and spreads from the start, cell by cell, until it meets one
 * of them. Both steps mark their cells in the same way, as discs around points.
 */
#include "driver/BrushRoutes.h"

#include <algorithm>

#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

constexpr float CLEARANCE = PictureMetrics::PEN_TIP_RADIUS;
// A diagonal step counts as one, just like a straight one, so the shortest route is the one with
// the fewest cells.
constexpr Vec2i NEIGHBOURS[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

}  // namespace

BrushRoutes::BrushRoutes(std::span<const Vec2> boundary) {
    const Rect box = PolygonUtilities::BoundsOf(boundary);
    // Leaves two clearances free on each side, hence four in the size. The blocked discs reach out
    // by only one, so they fit in the grid. The extra cell makes up for the fraction that is cut
    // off.
    origin = box.min - 2 * CLEARANCE;
    size = Vec2i((box.Size() + 4 * CLEARANCE) / CELL_SIZE) + 1;
    blocked.resize(size.x * size.y);

    // Starting from the last point closes the outline. The boundary must not be empty.
    Vec2 from = boundary.back();
    for (const Vec2 to : boundary) {
        // Keeps the discs less than half a cell apart, so that the wall has no gaps. An edge of
        // 0.12 gives 1 + 4 steps of 0.024 each. Two equal points give one step, so there is no
        // division by zero.
        const int steps = 1 + static_cast<int>(2 * glm::distance(from, to) / CELL_SIZE);
        for (int step = 0; step < steps; ++step) {
            MarkDisc(blocked, glm::mix(from, to, static_cast<float>(step) / steps), CLEARANCE);
        }
        from = to;
    }
}

std::vector<Vec2> BrushRoutes::ToNearest(Vec2 start, std::span<const Vec2> goals,
                                         float reach) const {
    std::vector<bool> isGoal(blocked.size());
    for (const Vec2 goal : goals) MarkDisc(isGoal, goal, reach);

    const int first = CellAt(start);
    std::vector<int> cameFrom(blocked.size(), -1);
    // The start points to itself. It thereby counts as visited, unlike the cells at -1, and the
    // walk back ends there.
    cameFrom[first] = first;
    std::vector<int> queue{first};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        int cell = queue[next];
        // The start is not accepted as a goal even when it lies within reach of one. A route that
        // is found therefore has at least one cell, and an empty result can only mean failure.
        if (isGoal[cell] && cell != first) {
            std::vector<Vec2> route;
            for (; cell != first; cell = cameFrom[cell]) route.push_back(CenterOf(cell));
            std::ranges::reverse(route);
            return route;
        }
        for (const Vec2i offset : NEIGHBOURS) {
            const int neighbour = CellAt(CenterOf(cell) + Vec2(offset) * CELL_SIZE);
            // Only neighbours are tested, so a search can still leave a start that is itself
            // blocked.
            if (blocked[neighbour] || cameFrom[neighbour] >= 0) continue;
            cameFrom[neighbour] = cell;
            queue.push_back(neighbour);
        }
    }
    return {};
}

int BrushRoutes::CellAt(Vec2 point) const {
    // Points outside the grid fall into its outermost cells, which keeps every index valid.
    const Vec2i cell = glm::clamp(Vec2i((point - origin) / CELL_SIZE), Vec2i(0), size - 1);
    return cell.y * size.x + cell.x;
}

Vec2 BrushRoutes::CenterOf(int cell) const {
    return origin + (Vec2(cell % size.x, cell / size.x) + 0.5f) * CELL_SIZE;
}

void BrushRoutes::MarkDisc(std::vector<bool>& cells, Vec2 center, float radius) const {
    const int around = static_cast<int>(std::ceil(radius / CELL_SIZE));
    for (int y = -around; y <= around; ++y) {
        for (int x = -around; x <= around; ++x) {
            const int cell = CellAt(center + Vec2(x, y) * CELL_SIZE);
            // Measured from the cell's real centre, so a cell that was reached only by clamping is
            // not marked unless it is truly near.
            if (glm::distance(CenterOf(cell), center) <= radius) cells[cell] = true;
        }
    }
}

}  // namespace huevella
