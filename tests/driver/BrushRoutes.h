#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace huevella {

/// Finds ways for the pen's tip about one area that never bring it up against the area's edge.
class BrushRoutes {
public:
    static constexpr float CELL_SIZE = 0.05f;

    explicit BrushRoutes(std::span<const Vec2> boundary);

    /// The shortest way from `start` to within `reach` of any of the `goals`, cell by cell and
    /// without the start. Empty when there is none.
    std::vector<Vec2> ToNearest(Vec2 start, std::span<const Vec2> goals, float reach) const;

private:
    int CellAt(Vec2 point) const;
    Vec2 CenterOf(int cell) const;
    void MarkDisc(std::vector<bool>& cells, Vec2 center, float radius) const;

    Vec2 origin{};
    Vec2i size{};
    /// The cells along the edge. They form a closed wall, so no search gets outside.
    std::vector<bool> blocked;
};

}  // namespace huevella
