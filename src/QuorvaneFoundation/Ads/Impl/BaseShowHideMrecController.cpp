/*
 * Pushes an MREC wish to the shared mediation controller on enable and pops it on disable.
 */
#include "QuorvaneFoundation/Ads/Impl/BaseShowHideMrecController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Data/QVNData.h"

namespace QuorvaneFoundation {

bool BaseShowHideMrecController::ActualShowOnEnabled() const {
    return _showOnEnabled && QVNData::MrecEnabled();
}

void BaseShowHideMrecController::ForceHideMrec() {
    AdsMediationController::Instance().ClearMrecAppearance();
}

void BaseShowHideMrecController::OnEnable() {
    // Pushed even when the wish is for no MREC, so that the pop in OnDisable has a push to match.
    AdsMediationController::Instance().PushMrecAppearance(Object(), _position,
                                                          ActualShowOnEnabled(), ShouldShowMrec());
}

void BaseShowHideMrecController::OnDisable() {
    AdsMediationController::Instance().PopMrecAppearance(Object(), ShouldShowMrec());
}

}  // namespace QuorvaneFoundation
