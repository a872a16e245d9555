#pragma once

#include "shell/popups/PenStoppingBox.h"

namespace huevella {

/// Asks whether to leave the open picture.
class PopupConfirmExit : public PenStoppingBox {
public:
    PopupConfirmExit() : PenStoppingBox(20, "popup_confirm_exit") {}

    /// The one that is open, or a new one.
    static PopupConfirmExit& Setup() {
        return SetupFromTemplate(_instance, "Popup/PopupConfirmExit");
    }

    /// Sets off for Home, once. The popup stays until it goes with the scene.
    void OnClickYes();

private:
    static inline Handle<PopupConfirmExit> _instance;

    bool isLeaving = false;
};

}  // namespace huevella
