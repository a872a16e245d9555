#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// What the SDK remembers between runs, and its remote-configuration values.
class QVNData {
public:
    // Preferences: main thread only. A date that is missing or unreadable is `DateTime()`.

    static bool EligibleToShowAds();
    static void SetEligibleToShowAds(bool value);
    static bool PopupConsentShowed();
    static void SetPopupConsentShowed(bool value);
    /// Set in local time, but read back as the time at Greenwich.
    static DateTime FirstOpenDate();
    static void SetFirstOpenDate(DateTime localTime);
    /// The local time at which the ad-id document was last downloaded.
    static DateTime LastSuccessLoadDynamicID();
    static void SetLastSuccessLoadDynamicID(DateTime localTime);
    /// That document, still scrambled, in Base64.
    static std::string RuntimeDynamicIDs();
    static void SetRuntimeDynamicIDs(std::string_view value);

    /// A date kept as Unix seconds: set in local time, read as the time at Greenwich.
    static DateTime GetDateTime(std::string_view key, DateTime defaultValue);
    static void SetDateTime(std::string_view key, DateTime localTime);

    // Remote configuration, read anew at each call, from any thread. Intervals are seconds.

    static bool CollapsibleBannerEnabled();
    static bool CollapsibelBannerFallbackEnabled();
    static bool CollapsibleBannerExpandOnRefreshEnabled();
    static bool MrecEnabled();
    static std::int64_t CollapsibleBannerInterval();
    static std::string LatestVersion();
    static std::int64_t EnableCollapsibleBannerFromDay();
    static std::int64_t CollapsibleBannerAutoRefreshInterval();
    static bool NativeAdsEnabled();
    static bool AdmobAoaEnabled();
    static bool AdmobBackupEnabled();
    static bool YandexAoaEnabled() { return false; }
};

}  // namespace QuorvaneFoundation
