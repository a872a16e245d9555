#pragma once

#include "shell/popups/PenStoppingBox.h"

namespace huevella {

/// Tells the player that the device is offline.
class PopupNoInternet : public PenStoppingBox {
public:
    PopupNoInternet() : PenStoppingBox(21, "popup_no_internet") {}

    /// The one that is open, or a new one.
    static PopupNoInternet& Setup() {
        return SetupFromTemplate(_instance, "Popup/PopupNoInternet");
    }

private:
    static inline Handle<PopupNoInternet> _instance;
};

}  // namespace huevella
