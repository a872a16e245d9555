/*
 * Converts ad sizes to pixels and reports shown ads to BuiltinAnalytics, each format through its
 * own event but with the same two parameters. A full-screen format's placement is read when the
 * event is logged, so a network has to store it before it logs the show.
 */
#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"

#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"
#include "platform/device/PlatformUtil.h"

namespace QuorvaneFoundation {

// At 320 dpi a banner of 50 units gives 320 * 50 / 160 = 100 pixels. The cast keeps the division
// from dropping a fraction.
float BaseAdsMediation::ToPixels(float units) {
    return static_cast<float>(PlatformUtil::getDpi()) * units / 160;
}

void BaseAdsMediation::LogBannerShowSuccessEvent() {
    BuiltinAnalytics::LogBannerShowSuccess(GatherAdShowParameters(_currentBannerPlacement));
}

void BaseAdsMediation::LogCollapsibleBannerShowSuccessEvent() {
    BuiltinAnalytics::LogCollapsibleBannerShowSuccess(
        GatherAdShowParameters(_currentBannerPlacement));
}

void BaseAdsMediation::LogMrecShowSuccessEvent() {
    BuiltinAnalytics::LogMrecShowSuccess(GatherAdShowParameters(_currentMrecPlacement));
}

void BaseAdsMediation::LogInterShowSuccessEvent() {
    BuiltinAnalytics::LogInterShowSuccess(GatherAdShowParameters(_currentInterPlacement.Get()));
}

void BaseAdsMediation::LogRewardedShowSuccessEvent() {
    BuiltinAnalytics::LogRewardedShowSuccess(
        GatherAdShowParameters(_currentRewardedPlacement.Get()));
}

void BaseAdsMediation::LogRewardedInterShowSuccessEvent() {
    BuiltinAnalytics::LogRewardedInterShowSuccess(
        GatherAdShowParameters(_currentRewardedInterPlacement.Get()));
}

void BaseAdsMediation::LogAoaShowSuccessEvent() {
    BuiltinAnalytics::LogAOAShowSuccess(GatherAdShowParameters(_currentAoaPlacement.Get()));
}

// AdPlatform is virtual, so the events carry the name of the network that logs them.
platform::AnalyticsParameters BaseAdsMediation::GatherAdShowParameters(
    const std::string& placement) const {
    return {{"ad_platform", AdPlatform()}, {"placement", placement}};
}

}  // namespace QuorvaneFoundation
