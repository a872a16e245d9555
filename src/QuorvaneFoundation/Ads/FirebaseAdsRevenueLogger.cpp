/*
 * Turns a paid impression into an Adjust record and an ADS_PAID event that carry the same amount.
 * The two sources differ in form: AdMob gives millionths of a unit with a currency code, while
 * IronSource gives an optional amount in whole units, reported as USD.
 */
#include "QuorvaneFoundation/Ads/FirebaseAdsRevenueLogger.h"

#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "platform/ads/IronSource.h"
#include "platform/attribution/Adjust.h"

namespace QuorvaneFoundation {

using namespace platform;

constexpr double MICROS_PER_UNIT = 1'000'000;

void FirebaseAdsRevenueLogger::LogAdmobRevenue(const AdValue& adValue, const std::string& adFormat,
                                               const std::optional<std::string>& placement) {
    // A Value of 2500 becomes 0.0025. The division is done in double, as whole numbers would round
    // such small amounts down to 0.
    const double amount = static_cast<double>(adValue.Value) / MICROS_PER_UNIT;
    AdjustAdRevenue record("admob_sdk");
    record.setRevenue(amount, adValue.CurrencyCode);
    Adjust::Instance().trackAdRevenue(record);

    AnalyticsParameters parameters = {
        {"ad_platform", "Admob"},
        {"ad_format", adFormat},
        {"value", amount},
        {"currency", adValue.CurrencyCode},
    };
    // Without a placement the parameter is left out altogether, not sent as an empty string.
    if (placement) parameters.push_back({"placement", *placement});
    LogAdsRevenueEvent(parameters);
}

void FirebaseAdsRevenueLogger::LogIronSourceRevenue(const IronSourceImpressionData& impression) {
    // An impression without revenue counts as 0 and is still sent to both.
    const double amount = impression.revenue.value_or(0);
    AdjustAdRevenue record("ironsource_sdk");
    record.setRevenue(amount, "USD");
    record.adRevenueNetwork = impression.adNetwork;
    record.adRevenueUnit = impression.adUnit;
    record.adRevenuePlacement = impression.placement;
    Adjust::Instance().trackAdRevenue(record);

    // The platform stays the same for each impression, while ad_source tells which network filled
    // it.
    LogAdsRevenueEvent({
        {"ad_platform", "ironSource"},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.instanceName},
        {"ad_format", impression.adUnit},
        {"currency", "USD"},
        {"value", amount},
        {"placement", impression.placement},
    });
}

// Both sources end here, so their events share one name and are told apart by ad_platform.
void FirebaseAdsRevenueLogger::LogAdsRevenueEvent(const AnalyticsParameters& parameters) {
    FirebaseManager::Instance().LogFirebaseEvent(ADS_PAID, parameters);
}

}  // namespace QuorvaneFoundation
