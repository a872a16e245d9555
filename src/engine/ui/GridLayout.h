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
    /// Makes its own rectangle as high as its rows, as the content of a scroll view needs.
    bool fitsHeight = false;

    /// The height that so many cells take, with the padding.
    float HeightFor(int cellCount) const;

    void Arrange() override;
};

}  // namespace huevella
