/*
 * Turns the enabling and disabling of a component into a pushed and a popped banner wish, both
 * naming its scene object, in the shared mediation controller.
 */
#include "QuorvaneFoundation/Ads/Impl/BaseShowHideBannerController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Ads/Impl/BaseShowHideMrecController.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "engine/scene/SceneObject.h"

namespace QuorvaneFoundation {

bool BaseShowHideBannerController::ActualShowOnEnabled() const {
    // Asks for the raw setting, since the MREC's own ActualShowOnEnabled is already false when
    // MRECs are switched off.
    const bool wantsMrec = _showHideMrecController && _showHideMrecController->ShowOnEnabled();
    return _showOnEnabled || (wantsMrec && !QVNData::MrecEnabled());
}

bool BaseShowHideBannerController::ShowCollapsible() const {
    // Times of day are cut off, so calendar days count: opened at 23:00 and seen again at 01:00
    // gives 1, not 0.
    const Ticks age = DateTime::Now().Date() - QVNData::FirstOpenDate().Date();
    return _showCollapsible &&
           age / std::chrono::days(1) >= QVNData::EnableCollapsibleBannerFromDay();
}

void BaseShowHideBannerController::ForceHideBanner() {
    AdsMediationController::Instance().ClearBannerAppearance();
}

void BaseShowHideBannerController::OnCreate() {
    _showHideMrecController = Object().Find<BaseShowHideMrecController>();
}

void BaseShowHideBannerController::OnEnable() {
    AdsMediationController::Instance().PushBannerAppearance(
        Object(), _position, ActualShowOnEnabled(), ShouldShowBanner(), ShowCollapsible());
}

void BaseShowHideBannerController::OnDisable() {
    AdsMediationController::Instance().PopBannerAppearance(Object(), ShouldShowBanner());
}

}  // namespace QuorvaneFoundation
