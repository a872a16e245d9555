#pragma once

#include "QuorvaneFoundation/Ads/BannerPosition.h"
#include "engine/scene/Component.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// Wishes for an MREC, or for none, while it is enabled.
class BaseShowHideMrecController : public Component {
public:
    bool _showOnEnabled = false;
    BannerPosition _position = BannerPosition::Top;

    bool ShowOnEnabled() const { return _showOnEnabled; }
    /// False as well when MRECs are switched off remotely.
    bool ActualShowOnEnabled() const;
    /// Drops the wishes of all screens.
    void ForceHideMrec();

protected:
    virtual bool ShouldShowMrec() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

class InternalHideMrecController : public BaseShowHideMrecController {
protected:
    bool ShouldShowMrec() const override { return true; }
};

}  // namespace QuorvaneFoundation
