/*
 * Formats durations as text, parses dates and compares them by seconds or by calendar day.
 * Divisions and remainders of the same three constants split a duration into its parts.
 */
#include <fmt/format.h>

#include "data/util/Helper.h"

namespace huevella::Helper {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;

std::string getFormattedTimeFromSeconds(std::int64_t seconds) {
    // Exactly an hour still belongs here and reads "60:00". For 3723, the line below gives 1, 123
    // / 60 = 2 and 3, so "01:02:03".
    if (seconds <= HOUR) return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
    return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE,
                       seconds % MINUTE);
}

std::string getFormattedDateTimeFromSeconds(std::int64_t seconds) {
    if (seconds <= HOUR) return fmt::format("{:02}m {:02}s", seconds / MINUTE, seconds % MINUTE);
    const std::int64_t minutes = seconds % HOUR / MINUTE;
    // 86400 gives "24h 00m 00s", while 86401 gives "01d 00h 00m" and drops its second.
    if (seconds <= DAY) {
        return fmt::format("{:02}h {:02}m {:02}s", seconds / HOUR, minutes, seconds % MINUTE);
    }
    return fmt::format("{:02}d {:02}h {:02}m", seconds / DAY, seconds % DAY / HOUR, minutes);
}

DateTime ParseDateTimeFromString(std::string_view text) {
    constexpr std::string_view FORM = "yyyy-MM-dd HH:mm:ss";
    constexpr std::size_t GAP = FORM.find(' ');
    // The length and the gap are checked first, so that other forms which FromIso may accept are
    // refused.
    if (text.size() != FORM.size() || text[GAP] != ' ') return {};
    return DateTime::FromIso(std::string(text).replace(GAP, 1, 1, 'T')).value_or(DateTime());
}

double TimeSpanTotalSeconds(DateTime newDate, DateTime oldDate) {
    return ToSeconds(newDate - oldDate);
}

bool TimeOnDay(DateTime newDate, DateTime oldDate) {
    // Only the dates count: from 23:59 to 00:01 is a later day.
    return newDate.Date() > oldDate.Date();
}

bool IsSameDay(DateTime newDate, DateTime oldDate) {
    return newDate.Date() == oldDate.Date();
}

}  // namespace huevella::Helper
