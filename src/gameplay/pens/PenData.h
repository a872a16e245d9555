#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace huevella {

/// One look of the drawing tool.
struct PenData {
    int penID = 0;
    std::string penName;
    /// How many pictures must be completed before the shop offers it for an ad.
    int requirePicturesToUnlock = 0;

    /// The whole pen, for the shop, the completion panel and the unlock popup.
    Sprite penSprite;

    // The pen in play, part by part.

    Sprite penTipSprite;
    Sprite penColorSprite;
    Sprite penShellSprite;
    Sprite penShadowSprite;
    Vec3 penScale{1};
    Vec3 penTipScale{1};
    Vec3 penLocalPosition{0};
    Vec3 penTipLocalPosition{0};
    Vec3 penColorLocalPosition{0};
    Vec3 penShellLocalPosition{0};
    Vec3 shadowLocalPosition{0};
    /// In degrees.
    Vec3 shadowLocalRotation{0};
};

/// The pen catalogue.
struct GamePenData {
    /// By `penID`, which counts up from 0 without a gap.
    std::map<int, PenData> penDataDict;
};

}  // namespace huevella
