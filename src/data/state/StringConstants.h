/*
 * Holds the texts by which preferences, remote-configuration values and scenes are named. A
 * preference text is part of what is stored on the device: after a change, the value saved under
 * the old text is no longer found, and the getter sees an absent key.
 */
#pragma once

namespace huevella::StringConstants {

// Preference keys
constexpr const char* USER_ID = "user_id";
constexpr const char* PREF_LOCAL_DATA_URL = "local_data_url";
constexpr const char* PREF_LOCAL_BINARY_SEGMENT_URL = "local_binary_segment_url";
constexpr const char* HAS_RATE_GAME = "has_rate_game";
// Read with a fallback of true, so under a changed text an existing player would count as a first
// install.
constexpr const char* FIRST_INSTALL = "first_install";
constexpr const char* TUTORIAL = "tutorial";
constexpr const char* UNDO_TUTORIAL = "undo_tutorial";
// Music, sound and vibration are read as on while their key is absent.
constexpr const char* MUSIC = "music";
constexpr const char* SOUND = "sound";
constexpr const char* VIBRATION = "vibration";
constexpr const char* COMPLETED_PICTURES = "completed_pictures";
// A prefix that the pen's id completes; its final underscore separates the two.
constexpr const char* PEN_UNLOCK = "pen_unlock_";
constexpr const char* CURRENT_PEN = "current_pen";
constexpr const char* SHOWN_PEN = "shown_pen";
// Also a prefix, but the underscore before the picture's id is added where the key is built.
constexpr const char* PICTURE_ASSET_BUNDLE_VERSION = "picture_asset_bundle_version";
constexpr const char* HAS_PLAY_PICTURE_BEFORE_HOME = "has_play_picture_before_home";

// Remote-configuration keys
constexpr const char* RC_GAME_DATA = "android_game_data";
constexpr const char* RC_SHOW_AOA_AT_STARTUP = "show_aoa_at_startup";
constexpr const char* RC_INTERSTITIAL_INTERVAL_SECONDS = "interstitial_interval_seconds";
constexpr const char* RC_INTERSTITIAL_INTERVAL_INGAME_SECONDS =
    "interstitial_interval_ingame_seconds";
constexpr const char* RC_INTER_REWARDED_INTERVAL_ENABLED = "inter_rewarded_interval_enabled";
constexpr const char* RC_DISABLE_INTERSTITIAL_ON_LOW_RAM_DEVICE =
    "disable_interstitial_on_low_ram_device";
constexpr const char* RC_SECONDS_SLEEP_SHOW_ADS = "seconds_sleep_show_ads";
constexpr const char* RC_INTERSTITIAL_FROM_STARTUP_SECONDS = "interstitial_from_startup_seconds";
constexpr const char* ENABLE_FIRST_PICTURE_BEFORE_HOME = "enable_first_picture_before_home";
constexpr const char* FIRST_PICTURE_BEFORE_HOME_ID = "first_picture_before_home_id";

// Scenes
constexpr const char* SCENE_NAME_LOADING = "Loading";
constexpr const char* SCENE_NAME_HOME = "Home";
constexpr const char* SCENE_NAME_GAME_PLAY = "Gameplay";

}  // namespace huevella::StringConstants
