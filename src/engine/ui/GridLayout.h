#pragma once

#include "engine/ui/UiElement.h"

namespace huevella {

/// Lays its active children out in rows of equal cells, from the top, centred between its sides.
class GridLayout final : public UiElement {
public:
    int columns = 2;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;

    /// The height that so many cells take, with the padding.
    float HeightFor(int cellCount) const;

    void Arrange() override;
};

}  // namespace huevella
