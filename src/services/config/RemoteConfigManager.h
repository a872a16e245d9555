#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace huevella {

/// The game's values in the remote configuration.
class RemoteConfigManager {
public:
    /// How long an absence has to be, in seconds, to count as leaving the game.
    static constexpr const char* SECONDS_SLEEP_SHOW_ADS = "seconds_sleep_show_ads";

    /// Registers the game's defaults; until then its keys read as false, 0 or empty.
    static void InitializeRemoteConfig();

    static double GetDouble(std::string_view key);
    static std::int64_t GetLong(std::string_view key);
    static bool GetBool(std::string_view key);
    static std::string GetString(std::string_view key);

    /// The seconds that have to lie between two interstitials.
    static std::int64_t InterstitialShowInterval();
    static std::int64_t InterstitialFromStartupSeconds();
    static bool EnableFirstPictureBeforeHome();
    /// The id of that picture.
    static int FirstPictureBeforeHome();
};

}  // namespace huevella
