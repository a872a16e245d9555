/*
 * Holds the strings by which the SDK finds its settings, stored preferences and remotely
 * configured values, and the names of its ad networks. A key must match what is stored or
 * configured outside the code: a changed spelling still compiles, but no longer finds what lies
 * under the old one.
 */
#pragma once

namespace QuorvaneFoundation::QuorvaneConstants {

constexpr const char* QUORVANE_RESOURCES_PATH = "Assets/QuorvaneFoundation/Resources";
// Also names the settings section that `ServeAdIds` fills in and from which `ServeCrossPromotion`
// reads the secret, so the spelling must agree with the settings file.
constexpr const char* QUORVANE_APP_SETTINGS_NAME = "QuorvaneAppSettings";

constexpr const char* AD_NETWORK_NAME_NONE = "none";
constexpr const char* AD_NETWORK_NAME_ADMOB = "admob";

// Preference keys

constexpr const char* PREF_QVN_ELIGIBLE_TO_SHOW_ADS = "qvn_eligible_to_show_ads";
constexpr const char* PREF_QVN_CONSENT_POPUP_SHOWED = "qvn_consent_popup_showed";
// Listed with the preference keys, although its name begins like the remote-configuration ones.
constexpr const char* RC_QVN_FIRST_OPEN_DATE = "qvn_first_open_date";
// Mixed case, unlike the keys around it.
constexpr const char* PREF_DYNAMIC_IDS = "qvn_DynamicIds";
constexpr const char* LAST_SUCCESS_LOAD_DYNAMIC_ID = "qvn_last_success_load_dynamic_id";

// Remote-configuration keys

constexpr const char* RC_COLLAPSIBLE_BANNER_ENABLED = "collapsible_banner_enabled";
constexpr const char* RC_COLLAPSIBLE_BANNER_FALLBACK_ENABLED =
    "collapsible_banner_fallback_enabled";
constexpr const char* RC_COLLAPSIBLE_BANNER_EXPAND_ON_REFRESH_ENABLED =
    "collapsible_banner_expand_on_refresh_enabled";
constexpr const char* RC_MREC_ENABLED = "mrec_enabled";
constexpr const char* RC_QVN_COLLAPSIBLE_BANNER_INTERVAL = "qvn_collapsible_banner_interval";
constexpr const char* RC_ENABLE_COLLAPSIBLE_BANNER_FROM_DAY = "enable_collapsible_banner_from_day";
constexpr const char* RC_COLLAPSIBLE_BANNER_AUTO_REFRESH_INTERVAL =
    "collapsible_banner_auto_refresh_interval";
constexpr const char* RC_QVN_LATEST_VERSION = "qvn_latest_version";
constexpr const char* RC_QVN_NATIVE_ADS_ENABLED = "qvn_native_ads_enabled";
constexpr const char* RC_QVN_ADMOB_AOA_ENABLED = "qvn_admob_aoa_enabled";
constexpr const char* RC_QVN_YANDEX_AOA_ENABLED = "qvn_yandex_aoa_enabled";
constexpr const char* RC_QVN_ADMOB_BACKUP_ENABLED = "qvn_admob_backup_enabled";

}  // namespace QuorvaneFoundation::QuorvaneConstants
