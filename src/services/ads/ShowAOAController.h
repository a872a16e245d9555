#pragma once

#include "QuorvaneFoundation/Ads/Impl/BaseShowAoaController.h"

namespace huevella {

/// The game's app-open ad. It adds no rule of its own.
class ShowAOAController : public QuorvaneFoundation::BaseShowAoaController {
protected:
    bool ShouldShowAoa() const override { return true; }
};

}  // namespace huevella
