#pragma once

#include "QuorvaneFoundation/Ads/Impl/BaseShowHideBannerController.h"

namespace huevella {

/// The banner of one of the game's screens. It adds no rule of its own.
class ShowHideBannerController : public QuorvaneFoundation::BaseShowHideBannerController {
public:
    /// Drops the wishes of all screens.
    void StopBanner() { ForceHideBanner(); }

protected:
    bool ShouldShowBanner() const override { return true; }
};

}  // namespace huevella
