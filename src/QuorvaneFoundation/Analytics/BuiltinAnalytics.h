#pragma once

#include <string>

#include "platform/firebase/AnalyticsParameter.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// The SDK's events about ads. Most go to the attribution service too. Any thread may log them.
class BuiltinAnalytics {
public:
    using Parameters = platform::AnalyticsParameters;

    // An ad is wanted, whether or not there is one.

    static void LogWillShowInterstitialAds(bool hasAds, const std::string& network,
                                           const std::string& placement,
                                           const Parameters& extras = {});
    static void LogWillShowRewardedAds(bool hasAds, const std::string& network,
                                       const std::string& placement, const Parameters& extras = {});
    static void LogWillShowAoa(bool hasAds, const std::string& network,
                               const std::string& placement, const Parameters& extras = {});

    // An ad was seen.

    static void LogAOAShowSuccess(const Parameters& parameters);
    static void LogBannerShowSuccess(const Parameters& parameters);
    static void LogCollapsibleBannerShowSuccess(const Parameters& parameters);
    static void LogMrecShowSuccess(const Parameters& parameters);
    static void LogInterShowSuccess(const Parameters& parameters);
    static void LogRewardedShowSuccess(const Parameters& parameters);
    static void LogRewardedInterShowSuccess(const Parameters& parameters);
    static void LogNativeShowSuccess(const Parameters& parameters);

    static std::string WillShowInterstitialAdsEventToken();
    static std::string WillShowRewardedAdsEventToken();
};

}  // namespace QuorvaneFoundation
