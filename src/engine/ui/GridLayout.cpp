/*
 * Places the active children of an object in equal cells, row by row, and works out the height
 * that a number of cells needs, with at least one column in both.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

namespace huevella {

float GridLayout::HeightFor(int cellCount) const {
    const int perRow = std::max(columns, 1);
    const int rows = (cellCount + perRow - 1) / perRow;
    return padding.top + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y + padding.bottom;
}

void GridLayout::Arrange() {
    const int perRow = std::max(columns, 1);
    const Vec2 stride = cellSize + spacing;
    const float rowWidth = perRow * stride.x - spacing.x;
    // Measured from the top centre: two columns of 100 without gaps or padding start at -50, and
    // the next is at 50.
    const Vec2 firstCenter{(padding.left - padding.right - rowWidth + cellSize.x) / 2,
                           -padding.top - cellSize.y / 2};

    int count = 0;
    for (SceneObject* child : Object().Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed()) continue;
        const Vec2 step(count % perRow, -(count / perRow));
        UiRect::Of(*child).CenterAt(Anchor::TOP, firstCenter + step * stride, cellSize);
        ++count;
    }
}

}  // namespace huevella
