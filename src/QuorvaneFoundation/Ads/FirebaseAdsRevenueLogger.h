#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "platform/ads/AdFormat.h"
#include "platform/firebase/AnalyticsParameter.h"

namespace huevella::platform {
struct IronSourceImpressionData;
}

namespace QuorvaneFoundation {
using namespace huevella;

/// Reports what an ad has earned: first to attribution, then to analytics. Any thread may call it.
class FirebaseAdsRevenueLogger {
public:
    static constexpr const char* ADS_PAID = "ad_impression";
    static constexpr const char* INTERSTITIAL_ADS_PAID = "interstitial_ads_paid";
    static constexpr const char* REWARDED_ADS_PAID = "rewarded_ads_paid";

    /// Slots for an app's own revenue hooks. The SDK itself calls none of them.
    static inline Callback<const std::string&, float> OnInterstitialRevenueLogCallback,
        OnRewardedRevenueLogCallback, OnUserPropertyLogCallback;
    static inline Callback<float> OnBannerRevenueLogCallback;

    /// A native ad is reported without a placement.
    static void LogAdmobRevenue(const platform::AdValue& adValue, const std::string& adFormat,
                                const std::optional<std::string>& placement);
    static void LogIronSourceRevenue(const platform::IronSourceImpressionData& impression);

    /// The analytics half alone.
    static void LogAdsRevenueEvent(const platform::AnalyticsParameters& parameters);
};

}  // namespace QuorvaneFoundation
