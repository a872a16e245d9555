#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace huevella {

/// A part of the picture box, as a set of small square cells.
class CellMask {
public:
    static constexpr float CELL_SIZE = 0.04f;

    /// The cells whose centres lie inside the polygon.
    static CellMask Inside(std::span<const Vec2> polygon);
    /// The cells that the polygon's edges pass through.
    static CellMask Along(std::span<const Vec2> polygon);

    /// In square world units.
    float Area() const;

    CellMask Without(const CellMask& other) const;
    /// With every cell within `distance` of it.
    CellMask Grown(float distance) const;
    /// Only the cells further than `distance` from its rim.
    CellMask Shrunk(float distance) const;
    /// Only the cells that can be walked to from `start`; none when that is outside.
    CellMask ConnectedTo(Vec2 start) const;

    /// The centre of the cell furthest from its rim.
    Vec2 DeepestPoint() const;

private:
    CellMask();
    CellMask Inverted() const;
    /// For every cell, how far it is to the nearest one of this set.
    std::vector<float> Distances() const;

    std::vector<std::uint8_t> cells;
};

}  // namespace huevella
