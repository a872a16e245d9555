/*
 * Reads the game's settings from Firebase Remote Config through typed getters.
 * InitializeRemoteConfig hands over the defaults, and the named getters tie a key to its type, so
 * that their callers need to know neither. Values are fetched from FirebaseManager at each call
 * and not kept here, so a caller sees whatever it holds at that moment.
 */
#include "services/config/RemoteConfigManager.h"

#include "QuorvaneFoundation/Firebase/FirebaseManager.h"

namespace huevella {

using QuorvaneFoundation::FirebaseManager;

// The keys that a default and a getter share are constants, so the two cannot drift apart.
constexpr const char* INTERSTITIAL_INTERVAL = "interstitial_interval_seconds";
constexpr const char* INTERSTITIAL_FROM_STARTUP = "interstitial_from_startup_seconds";
constexpr const char* ENABLE_FIRST_PICTURE = "enable_first_picture_before_home";
constexpr const char* FIRST_PICTURE_ID = "first_picture_before_home_id";

void RemoteConfigManager::InitializeRemoteConfig() {
    // These apply where the service supplies no value: IngameAOA, for one, then needs an absence
    // of more than 10 seconds.
    FirebaseManager::Instance().InitializeFirebaseRemoteConfig({
        {INTERSTITIAL_INTERVAL, 30},
        {"interstitial_interval_ingame_seconds", 120},
        {"android_game_data", ""},
        {"inter_rewarded_interval_enabled", false},
        {"disable_interstitial_on_low_ram_device", true},
        {INTERSTITIAL_FROM_STARTUP, 45},
        {SECONDS_SLEEP_SHOW_ADS, 10},
        {"show_aoa_at_startup", true},
        {ENABLE_FIRST_PICTURE, true},
        {FIRST_PICTURE_ID, 13563},
    });
}

double RemoteConfigManager::GetDouble(std::string_view key) {
    return FirebaseManager::Instance().GetRCDoubleValue(key);
}

std::int64_t RemoteConfigManager::GetLong(std::string_view key) {
    return FirebaseManager::Instance().GetRCLongValue(key);
}

bool RemoteConfigManager::GetBool(std::string_view key) {
    return FirebaseManager::Instance().GetRCBoolValue(key);
}

std::string RemoteConfigManager::GetString(std::string_view key) {
    return FirebaseManager::Instance().GetRCStringValue(key);
}

std::int64_t RemoteConfigManager::InterstitialShowInterval() {
    return GetLong(INTERSTITIAL_INTERVAL);
}

std::int64_t RemoteConfigManager::InterstitialFromStartupSeconds() {
    return GetLong(INTERSTITIAL_FROM_STARTUP);
}

bool RemoteConfigManager::EnableFirstPictureBeforeHome() {
    return GetBool(ENABLE_FIRST_PICTURE);
}

int RemoteConfigManager::FirstPictureBeforeHome() {
    // The service's numbers have 64 bits, so a configured id has to fit into an int.
    return static_cast<int>(GetLong(FIRST_PICTURE_ID));
}

}  // namespace huevella
