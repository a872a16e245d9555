#include "services/startup/SDKPlayerPrefs.h"

#include "QuorvaneFoundation/Util/ParseInteger.h"
#include "engine/io/Preferences.h"

namespace huevella::SDKPlayerPrefs {

// A date is stored as one signed number: its ticks, under two bits that tell its kind. A local time
// has the top bit set and the ticks of Greenwich, so it names the same moment in any time zone.
constexpr std::int64_t LOCAL_KIND = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TICK_BITS = (std::int64_t{1} << 62) - 1;
constexpr Ticks END_OF_TIME = std::chrono::days(3'652'059);

bool GetBoolean(std::string_view key, bool defaultValue) {
    if (!Preferences::Has(key)) SetBoolean(key, defaultValue);
    return Preferences::GetInt(key, defaultValue) == 1;
}

void SetBoolean(std::string_view key, bool value) {
    Preferences::SetInt(key, value);
}

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
    const auto stored = QuorvaneFoundation::ParseInteger(Preferences::GetString(key));
    if (!stored) return defaultValue;
    const Ticks ticks(*stored & TICK_BITS);
    if (ticks >= END_OF_TIME) return defaultValue;
    return *stored & LOCAL_KIND ? DateTime(ticks).ToLocal() : DateTime(ticks);
}

void SetDateTime(std::string_view key, DateTime value) {
    Preferences::SetString(key, std::to_string(value.ToUtc().SinceYearOne().count() | LOCAL_KIND));
}

int GetInt(std::string_view key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

}  // namespace huevella::SDKPlayerPrefs
