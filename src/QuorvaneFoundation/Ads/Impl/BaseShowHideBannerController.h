#pragma once

#include "QuorvaneFoundation/Ads/BannerPosition.h"
#include "engine/scene/Component.h"

namespace QuorvaneFoundation {
using namespace huevella;

class BaseShowHideMrecController;

/// Wishes for a banner, or for none, while it is enabled.
class BaseShowHideBannerController : public Component {
public:
    bool _showOnEnabled = false;
    BannerPosition _position = BannerPosition::Top;
    bool _showCollapsible = false;

    /// True as well when it stands in for an MREC on its object that is switched off remotely.
    bool ActualShowOnEnabled() const;
    /// False until the player has had the app for the configured number of days.
    bool ShowCollapsible() const;
    /// Drops the wishes of all screens.
    void ForceHideBanner();

protected:
    virtual bool ShouldShowBanner() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<BaseShowHideMrecController> _showHideMrecController;
};

}  // namespace QuorvaneFoundation
