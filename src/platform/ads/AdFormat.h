#pragma once

#include <cstdint>
#include <string>

namespace huevella::platform {

enum class AdFormat { AppOpen, Banner, Mrec, Interstitial, Rewarded, RewardedInterstitial, Native };

/// What an impression earned, in millionths of the currency.
struct AdValue {
    std::int64_t Value = 0;
    std::string CurrencyCode;
};

}  // namespace huevella::platform
