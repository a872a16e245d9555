#pragma once

#include <string>

#include "shell/popups/BaseBox.h"

namespace huevella {

/// A box that may open over a picture: the pen rests while it shows, and it closes with a click.
class PenStoppingBox : public BaseBox {
public:
    void CloseAndDestroy() override;

protected:
    PenStoppingBox(int sortingOrder, std::string analyticsName)
        : sortingOrder(sortingOrder), analyticsName(std::move(analyticsName)) {}

    void OnEnable() override;
    void OnUpdate() override;

    /// Stops the pen, covers the screen and reports that the box has appeared.
    void TakeOverScreen();

private:
    int sortingOrder;
    std::string analyticsName;
};

}  // namespace huevella
