/*
 * Gives typed access to stored preferences and to remote configuration. Flags are stored as
 * integers and dates as text, either Unix seconds or a written-out local time; a date that cannot
 * be read falls back to a default. Remote values come from FirebaseManager, which answers with its
 * registered defaults until remote configuration is ready.
 */
#include "QuorvaneFoundation/Data/QVNData.h"

#include <cstdio>

#include <fmt/format.h>

#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "QuorvaneFoundation/QuorvaneConstants.h"
#include "QuorvaneFoundation/Util/ParseInteger.h"
#include "QuorvaneFoundation/Util/UnixTime.h"
#include "engine/io/Preferences.h"

namespace QuorvaneFoundation {

using namespace QuorvaneConstants;

bool QVNData::EligibleToShowAds() {
    // A missing entry reads as 1, so ads are allowed until false is stored. A stored value other
    // than 1 counts as false.
    return Preferences::GetInt(PREF_QVN_ELIGIBLE_TO_SHOW_ADS, 1) == 1;
}

void QVNData::SetEligibleToShowAds(bool value) {
    Preferences::SetInt(PREF_QVN_ELIGIBLE_TO_SHOW_ADS, value);
}

bool QVNData::PopupConsentShowed() {
    return Preferences::GetInt(PREF_QVN_CONSENT_POPUP_SHOWED) == 1;
}

void QVNData::SetPopupConsentShowed(bool value) {
    Preferences::SetInt(PREF_QVN_CONSENT_POPUP_SHOWED, value);
}

DateTime QVNData::FirstOpenDate() {
    // Despite its RC_ name, this key is looked up in the preferences and not in remote
    // configuration.
    return GetDateTime(RC_QVN_FIRST_OPEN_DATE, DateTime());
}

void QVNData::SetFirstOpenDate(DateTime localTime) {
    SetDateTime(RC_QVN_FIRST_OPEN_DATE, localTime);
}

DateTime QVNData::LastSuccessLoadDynamicID() {
    const std::string text = Preferences::GetString(LAST_SUCCESS_LOAD_DYNAMIC_ID);
    DateTime::Fields at;
    char trailing = 0;
    // The final %c detects leftover text: "03/09/2024 14:05:07" fills six fields and is accepted,
    // while the same text with an "x" behind it fills seven and is refused. Text that is cut short
    // or empty fills fewer than six.
    const int fieldsRead =
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &at.month, &at.day, &at.year,
                    &at.hour, &at.minute, &at.second, &trailing);
    return fieldsRead == 6 ? DateTime::FromFields(at).value_or(DateTime()) : DateTime();
}

void QVNData::SetLastSuccessLoadDynamicID(DateTime localTime) {
    const DateTime::Fields at = localTime.ToFields();
    // Month first and padded with zeros, so 9 March 2024 is written "03/09/2024". The format must
    // stay in step with the one LastSuccessLoadDynamicID reads.
    Preferences::SetString(LAST_SUCCESS_LOAD_DYNAMIC_ID,
                           fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day,
                                       at.year, at.hour, at.minute, at.second));
}

std::string QVNData::RuntimeDynamicIDs() {
    return Preferences::GetString(PREF_DYNAMIC_IDS);
}

void QVNData::SetRuntimeDynamicIDs(std::string_view value) {
    Preferences::SetString(PREF_DYNAMIC_IDS, value);
}

DateTime QVNData::GetDateTime(std::string_view key, DateTime defaultValue) {
    // Falls back twice: when the text is not an integer, and when the seconds give no valid date.
    const auto seconds = ParseInteger(Preferences::GetString(key));
    return seconds ? UnixTime::FromSeconds(*seconds).value_or(defaultValue) : defaultValue;
}

void QVNData::SetDateTime(std::string_view key, DateTime localTime) {
    // At UTC+7, 07:00 on 1 January 1970 is stored as "0", and GetDateTime returns 00:00, since it
    // does not convert back to local time.
    Preferences::SetString(key, std::to_string(UnixTime::ToSeconds(localTime.ToUtc())));
}

bool QVNData::CollapsibleBannerEnabled() {
    return FirebaseManager::Instance().GetRCBoolValue(RC_COLLAPSIBLE_BANNER_ENABLED);
}

bool QVNData::CollapsibelBannerFallbackEnabled() {
    return FirebaseManager::Instance().GetRCBoolValue(RC_COLLAPSIBLE_BANNER_FALLBACK_ENABLED);
}

bool QVNData::CollapsibleBannerExpandOnRefreshEnabled() {
    // The registered default is false, whereas the other two collapsible banner switches start out
    // true.
    return FirebaseManager::Instance().GetRCBoolValue(
        RC_COLLAPSIBLE_BANNER_EXPAND_ON_REFRESH_ENABLED);
}

bool QVNData::MrecEnabled() {
    return FirebaseManager::Instance().GetRCBoolValue(RC_MREC_ENABLED);
}

std::int64_t QVNData::CollapsibleBannerInterval() {
    // The registered default is 120.
    return FirebaseManager::Instance().GetRCLongValue(RC_QVN_COLLAPSIBLE_BANNER_INTERVAL);
}

std::string QVNData::LatestVersion() {
    // The registered default is the running app's own version, so until remote values are in use
    // the two are equal.
    return FirebaseManager::Instance().GetRCStringValue(RC_QVN_LATEST_VERSION);
}

std::int64_t QVNData::EnableCollapsibleBannerFromDay() {
    // The registered default is 0.
    return FirebaseManager::Instance().GetRCLongValue(RC_ENABLE_COLLAPSIBLE_BANNER_FROM_DAY);
}

std::int64_t QVNData::CollapsibleBannerAutoRefreshInterval() {
    // The registered default is 60.
    return FirebaseManager::Instance().GetRCLongValue(RC_COLLAPSIBLE_BANNER_AUTO_REFRESH_INTERVAL);
}

bool QVNData::NativeAdsEnabled() {
    return FirebaseManager::Instance().GetRCBoolValue(RC_QVN_NATIVE_ADS_ENABLED);
}

bool QVNData::AdmobAoaEnabled() {
    return FirebaseManager::Instance().GetRCBoolValue(RC_QVN_ADMOB_AOA_ENABLED);
}

bool QVNData::AdmobBackupEnabled() {
    // The registered default is true, as it is for NativeAdsEnabled and AdmobAoaEnabled.
    return FirebaseManager::Instance().GetRCBoolValue(RC_QVN_ADMOB_BACKUP_ENABLED);
}

}  // namespace QuorvaneFoundation
