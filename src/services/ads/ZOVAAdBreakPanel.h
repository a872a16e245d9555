#pragma once

#include "QuorvaneFoundation/Ads/Impl/AdBreakPanel.h"

namespace huevella {

/// The game's notice that an interstitial is coming.
class ZOVAAdBreakPanel : public QuorvaneFoundation::AdBreakPanel<ZOVAAdBreakPanel> {
public:
    static constexpr const char* PREFAB_AD_BREAK_PORTRAIT = "Prefabs/ZOVAAdBreakPortrait";
    static constexpr const char* PREFAB_AD_BREAK_LANDSCAPE = "Prefabs/ZOVAAdBreakLandscape";
};

}  // namespace huevella
