#pragma once

#include "shell/popups/PenStoppingBox.h"

namespace huevella {

/// Tells the player that an ad could not be shown.
class PopupNoAds : public PenStoppingBox {
public:
    PopupNoAds() : PenStoppingBox(20, "popup_no_ads") {}

    /// The one that is open, or a new one.
    static PopupNoAds& Setup() { return SetupFromTemplate(_instance, "Popup/PopupNoAds"); }

private:
    static inline Handle<PopupNoAds> _instance;
};

}  // namespace huevella
