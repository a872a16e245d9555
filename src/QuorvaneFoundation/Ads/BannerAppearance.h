#pragma once

#include <vector>

#include "QuorvaneFoundation/Ads/BannerPosition.h"
#include "engine/core/Handle.h"

namespace huevella {
class SceneObject;
}

namespace QuorvaneFoundation {
using namespace huevella;

/// One screen's wish for a banner or an MREC.
struct BannerAppearance {
    Handle<SceneObject> ownerObject;
    BannerPosition position = BannerPosition::Top;
    bool isShown = false;
    bool showCollapsibleBanner = false;
};

/// The wishes of the screens that are open. The latest one counts.
class AppearanceStack {
public:
    /// Each push and pop also says, for all entries, whether ads of this kind are allowed at all.
    void Push(const BannerAppearance& appearance, bool shouldShow);
    /// Removes the latest entry of that owner, if it has any.
    void Pop(const SceneObject& ownerObject, bool shouldShow);
    void Clear() { _entries.clear(); }

    /// What is to be on screen; null for nothing.
    const BannerAppearance* Wanted() const;

private:
    std::vector<BannerAppearance> _entries;
    bool _shouldShow = false;
};

}  // namespace QuorvaneFoundation
