#pragma once

#include <string_view>

#include "platform/ads/AdFormat.h"

/// What the stand-in networks have in stock. The settings section "ads" has `loadSeconds`, and the
/// lists `noFill` and `failToShow` of format names. Any thread may ask.
namespace huevella::platform::TestAds {

/// "app_open", "banner", "mrec", "interstitial", "rewarded", "rewarded_interstitial" or "native".
std::string_view NameOf(AdFormat format);
/// The same in words, for a placeholder.
std::string_view TitleOf(AdFormat format);

/// How long every load takes.
double LoadSeconds();
/// False while offline too.
bool HasFill(AdFormat format);
bool FailsToShow(AdFormat format);

/// For banners, MRECs and native ads, which can report no other failure than that of their load.
bool CanAppear(AdFormat format);

/// What one impression is said to have earned.
AdValue RevenueOf(AdFormat format);

/// Ads are measured in units of which 160 make an inch.
float PixelsPerUnit();

}  // namespace huevella::platform::TestAds
