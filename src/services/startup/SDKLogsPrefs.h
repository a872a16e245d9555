#pragma once

#include "data/util/DateTimeAdapter.h"
#include "services/startup/SDKPlayerPrefs.h"

namespace huevella {

/// The launch counters, as they are kept between runs. Each is -1 before the first launch.
class SDKLogsPrefs {
public:
    static int SessionID() { return SDKPlayerPrefs::GetInt("session_id", -1); }
    static void SetSessionID(int value) { SDKPlayerPrefs::SetInt("session_id", value); }

    static bool firstOpen() { return SDKPlayerPrefs::GetBoolean("first_run", true); }
    static void SetFirstOpen(bool value) { SDKPlayerPrefs::SetBoolean("first_run", value); }

    /// A day ago when it is not known.
    static DateTime firstOpenTime() {
        const DateTime yesterday = DateTimeAdapter::Instance().Now() - std::chrono::days(1);
        return SDKPlayerPrefs::GetDateTime("first_open_time", yesterday);
    }
    static void SetFirstOpenTime(DateTime value) {
        SDKPlayerPrefs::SetDateTime("first_open_time", value);
    }

    /// Whole spans of 24 hours from the first launch to the last.
    static int DayFromInstall() { return SDKPlayerPrefs::GetInt("day_from_install", -1); }
    static void SetDayFromInstall(int value) { SDKPlayerPrefs::SetInt("day_from_install", value); }

    /// Counts those spans that had a launch.
    static int EngageDay() { return SDKPlayerPrefs::GetInt("engage_day", -1); }
    static void SetEngageDay(int value) { SDKPlayerPrefs::SetInt("engage_day", value); }

    static std::string Source() { return SDKPlayerPrefs::GetString("from_source", "Default"); }
    static void SetSource(std::string_view value) {
        SDKPlayerPrefs::SetString("from_source", value);
    }

    static bool isInterInGame() { return SDKPlayerPrefs::GetBoolean("inter_in_game", false); }
    static void SetIsInterInGame(bool value) { SDKPlayerPrefs::SetBoolean("inter_in_game", value); }
};

/// Who is playing, for the header of a report.
struct UserHeaderInfo {
    int PLayerID = 0;
    int SessionID = 0;
    int EngageDay = 0;
    int DayFromInstall = 0;
    int Level = 0;
    std::string Source;
};

}  // namespace huevella
