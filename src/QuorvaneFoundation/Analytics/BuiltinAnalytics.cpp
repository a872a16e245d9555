/*
 * Turns an ad event into one call of Report, which logs its name and parameters to Firebase and
 * then hands an attribution token to the MMP manager. The will-show events have their parameters
 * built by WillShow, while the show-success events pass on the caller's as they came. Tokens are
 * read from the app settings at each call, and nothing is kept here between events.
 */
#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"

#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "QuorvaneFoundation/MMP/MMPManager.h"
#include "engine/runtime/Application.h"

namespace QuorvaneFoundation {
namespace {

using platform::AnalyticsFlag;
using platform::AnalyticsParameters;

// The token fields read through this reference have no lock of their own, so they must be set
// before the first event is logged.
const QuorvaneAppSettings& Tokens() {
    return QuorvaneAppSettingsLoader::AppSettings();
}

// The attribution side gets the token alone, without the event's name or parameters. Its LogEvent
// is called even when the token is empty, as it is for the two events that pass none:
// will_show_aoa and rewarded_inter_show_success.
void Report(std::string_view event, const AnalyticsParameters& parameters,
            std::string_view attributionToken = {}) {
    FirebaseManager::Instance().LogFirebaseEvent(event, parameters);
    MMPManager::Instance().LogEvent(attributionToken);
}

// The network state is sampled when the event is logged, not when the ad was requested.
AnalyticsParameters WillShow(bool hasAds, const std::string& network, const std::string& placement,
                             const AnalyticsParameters& extras) {
    AnalyticsParameters parameters = {
        {"has_ads", AnalyticsFlag(hasAds)},
        {"network", network},
        {"placement", placement},
        {"has_internet", AnalyticsFlag(Application::IsNetworkReachable())},
    };
    // Extras go behind the four fixed parameters and nothing merges them: an extra that is also
    // named "network" makes a second entry and doesn't replace the first.
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    return parameters;
}

}  // namespace

void BuiltinAnalytics::LogWillShowInterstitialAds(bool hasAds, const std::string& network,
                                                  const std::string& placement,
                                                  const Parameters& extras) {
    Report("will_show_interstitial", WillShow(hasAds, network, placement, extras),
           WillShowInterstitialAdsEventToken());
}

void BuiltinAnalytics::LogWillShowRewardedAds(bool hasAds, const std::string& network,
                                              const std::string& placement,
                                              const Parameters& extras) {
    Report("will_show_rewarded", WillShow(hasAds, network, placement, extras),
           WillShowRewardedAdsEventToken());
}

void BuiltinAnalytics::LogWillShowAoa(bool hasAds, const std::string& network,
                                      const std::string& placement, const Parameters& extras) {
    Report("will_show_aoa", WillShow(hasAds, network, placement, extras));
}

void BuiltinAnalytics::LogAOAShowSuccess(const Parameters& parameters) {
    Report("aoa_show_success", parameters, Tokens().AoaShowSuccessAdjustEventToken());
}

void BuiltinAnalytics::LogBannerShowSuccess(const Parameters& parameters) {
    Report("banner_show_success", parameters, Tokens().BannerShowSuccessAdjustEventToken());
}

void BuiltinAnalytics::LogCollapsibleBannerShowSuccess(const Parameters& parameters) {
    Report("collap_banner_show_success", parameters,
           Tokens().CollapBannerShowSuccessAdjustEventToken());
}

void BuiltinAnalytics::LogMrecShowSuccess(const Parameters& parameters) {
    Report("mrec_show_success", parameters, Tokens().MrecShowSuccessAdjustEventToken());
}

void BuiltinAnalytics::LogInterShowSuccess(const Parameters& parameters) {
    Report("inter_show_success", parameters, Tokens().InterShowSuccessAdjustEventToken());
}

void BuiltinAnalytics::LogRewardedShowSuccess(const Parameters& parameters) {
    Report("rewarded_show_success", parameters, Tokens().RewardedShowSuccessAdjustEventToken());
}

void BuiltinAnalytics::LogRewardedInterShowSuccess(const Parameters& parameters) {
    Report("rewarded_inter_show_success", parameters);
}

void BuiltinAnalytics::LogNativeShowSuccess(const Parameters& parameters) {
    Report("native_show_success", parameters, Tokens().NativeShowSuccessAdjustEventToken());
}

// Read straight from the Android field, since the settings have no accessor for the two will-show
// tokens as they do for the show-success ones.
std::string BuiltinAnalytics::WillShowInterstitialAdsEventToken() {
    return Tokens().AndroidWillShowInterstitialEventToken;
}

std::string BuiltinAnalytics::WillShowRewardedAdsEventToken() {
    return Tokens().AndroidWillShowRewardedEventToken;
}

}  // namespace QuorvaneFoundation
