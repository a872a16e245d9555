/*
 * Answers questions about areas and distances on a square grid of cells centred on the origin.
 * Polygons are turned into masks by Inside and Along, and the other operations make new masks from
 * those without changing them. Growing, shrinking and finding the deepest point all rest on
 * Distances, applied to the mask or to its inverse.
 */
#include "content/pack/CellMask.h"

#include <algorithm>
#include <numbers>

#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

constexpr float CELL_SIZE = CellMask::CELL_SIZE;
/// The cells on the rim lie outside every picture, so a cell in a picture has all its neighbours.
constexpr int SIDE = int(PictureMetrics::BOX_SIZE / CELL_SIZE) + 4;
constexpr int CELL_COUNT = SIDE * SIDE;

// Points beyond the grid go to the nearest cell inside the rim, so the result always has eight
// neighbours.
int CellAt(Vec2 point) {
    const Vec2i cell = glm::clamp(Vec2i(point / CELL_SIZE + SIDE / 2.0f), 1, SIDE - 2);
    return cell.y * SIDE + cell.x;
}

Vec2 CenterOf(int cell) {
    return (Vec2(cell % SIDE, cell / SIDE) + 0.5f - SIDE / 2.0f) * CELL_SIZE;
}

}  // namespace

CellMask::CellMask() : cells(CELL_COUNT) {}

// The box spares most far cells the slower polygon test.
CellMask CellMask::Inside(std::span<const Vec2> polygon) {
    const Rect box = PolygonUtilities::BoundsOf(polygon);
    CellMask mask;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        const Vec2 center = CenterOf(cell);
        mask.cells[cell] =
            box.Contains(center) && PolygonUtilities::IsPointInPolygon(center, polygon);
    }
    return mask;
}

CellMask CellMask::Along(std::span<const Vec2> polygon) {
    CellMask mask;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Keeps the samples less than half a cell apart: an edge of 0.09 gets 1 + int(4.5) = 5
        // steps of 0.018. The edge's end is left to the next edge, which starts there, and an edge
        // without length still marks one cell.
        const int steps = 1 + int(2 * glm::distance(from, to) / CELL_SIZE);
        for (int step = 0; step < steps; ++step)
            mask.cells[CellAt(glm::mix(from, to, float(step) / steps))] = true;
    }
    return mask;
}

float CellMask::Area() const {
    return std::ranges::count(cells, 1) * CELL_SIZE * CELL_SIZE;
}

CellMask CellMask::Without(const CellMask& other) const {
    CellMask mask;
    std::ranges::transform(cells, other.cells, mask.cells.begin(),
                           [](bool own, bool others) { return own && !others; });
    return mask;
}

CellMask CellMask::Grown(float distance) const {
    CellMask mask;
    std::ranges::transform(Distances(), mask.cells.begin(), [&](float d) { return d <= distance; });
    return mask;
}

// Grows the outside inwards. Distances run between centres, so 0.05 drops a cell with an unset one
// beside it, 0.04 away, but keeps one that has it only diagonally, 0.057 away.
CellMask CellMask::Shrunk(float distance) const {
    return Inverted().Grown(distance).Inverted();
}

// Walks in four directions only, so a wall whose cells meet just at their corners still holds.
CellMask CellMask::ConnectedTo(Vec2 start) const {
    CellMask mask;
    for (std::vector<int> open{CellAt(start)}; !open.empty();) {
        const int cell = open.back();
        open.pop_back();
        // The range is checked before the cells are read. A cell can be queued several times, and
        // the last test drops the repeats. While the rim is unset, no step wraps into the next
        // row.
        if (cell < 0 || cell >= CELL_COUNT || !cells[cell] || mask.cells[cell]) continue;
        mask.cells[cell] = true;
        open.insert(open.end(), {cell - 1, cell + 1, cell - SIDE, cell + SIDE});
    }
    return mask;
}

// Cells outside the mask have depth 0. In an empty mask all are equal and the grid's corner comes
// out, so check the area first.
Vec2 CellMask::DeepestPoint() const {
    const std::vector<float> depths = Inverted().Distances();
    return CenterOf(int(std::ranges::max_element(depths) - depths.begin()));
}

CellMask CellMask::Inverted() const {
    CellMask mask;
    std::ranges::transform(cells, mask.cells.begin(), std::logical_not());
    return mask;
}

// Two sweeps of straight and diagonal steps: at most a twelfth too long.
std::vector<float> CellMask::Distances() const {
    // More than any distance across the box. It stays everywhere when the set is empty.
    constexpr float FAR = 2 * PictureMetrics::BOX_SIZE;
    constexpr float DIAGONAL = CELL_SIZE * std::numbers::sqrt2_v<float>;
    std::vector<float> d(CELL_COUNT);
    std::ranges::transform(cells, d.begin(), [](bool set) { return set ? 0 : FAR; });

    // Takes the shortest way through four neighbours: with -1 the ones before the cell in the
    // grid's order, with 1 the ones after it.
    const auto relax = [&](int cell, int back) {
        const int row = cell + back * SIDE;
        d[cell] = std::min({d[cell], d[cell + back] + CELL_SIZE, d[row] + CELL_SIZE,
                            d[row - 1] + DIAGONAL, d[row + 1] + DIAGONAL});
    };
    // Each sweep relies on neighbours that it has already settled, so the second must run
    // backwards. A cell two across and one down gets 0.04 + 0.057 = 0.097, where the true distance
    // is 0.089.
    for (int y = 1; y < SIDE - 1; ++y) {
        for (int x = 1; x < SIDE - 1; ++x) relax(y * SIDE + x, -1);
    }
    for (int y = SIDE - 2; y > 0; --y) {
        for (int x = SIDE - 2; x > 0; --x) relax(y * SIDE + x, 1);
    }
    return d;
}

}  // namespace huevella
