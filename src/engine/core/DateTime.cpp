/*
 * Converts ticks since the year 1 to and from calendar fields, ISO text and local time. The
 * calendar arithmetic is left to chrono, which counts from 1970, so values are shifted by
 * `UNIX_EPOCH` on the way in and out. Local time comes from asking the C library for the zone's
 * offset at the moment in question. The current time is read from the system clock or from a
 * replacement, which all threads share under a mutex.
 */
#include "engine/core/DateTime.h"

#include <cstdlib>
#include <ctime>
#include <mutex>

#include <fmt/format.h>

namespace huevella {
namespace {

using namespace std::chrono;

// The first day of the year 1 lies before 1970, so its day count is negative, and the sign is
// turned to get the distance between the two.
constexpr Ticks UNIX_EPOCH = -sys_days(year(1) / 1 / 1).time_since_epoch();
constexpr int FRACTION_DIGITS = 7;

std::mutex wallClockMutex;
std::function<DateTime()> wallClock;

/// How far local time is ahead of Greenwich at that moment.
seconds ZoneOffsetAt(DateTime utc) {
    // Rounding down matters before 1970: half a second before it becomes -1, where a plain cast
    // would give 0.
    const std::time_t unixTime = floor<seconds>(utc.SinceYearOne() - UNIX_EPOCH).count();
    std::tm local{};
    // Without TZ, tzset looks at the system's zone file on every call, and a file of stamps makes
    // thousands of them. `Now` keeps up with that zone instead.
    if (std::getenv("TZ")) tzset();
    return seconds(localtime_r(&unixTime, &local) ? local.tm_gmtoff : 0);
}

/// Eats a text from the front.
struct Reader {
    std::string_view rest;

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Needs exactly `digits` digits. On failure some may have been eaten already, so the callers
    // give up on the whole text instead of trying another reading.
    bool TakeNumber(int digits, int& number) {
        for (number = 0; digits > 0; --digits, rest.remove_prefix(1)) {
            if (!AtDigit()) return false;
            number = number * 10 + (rest[0] - '0');
        }
        return true;
    }

    bool TakeFraction(int& ticks) {
        if (!Take('.')) return true;
        if (!AtDigit()) return false;
        // Scales the fraction to seven digits. Once the digits run out, `TakeNumber` fails but
        // leaves `digit` at 0, so ".5" becomes 5000000. Digits past the seventh are dropped
        // without rounding.
        for (int place = 0; place < FRACTION_DIGITS; ++place) {
            int digit = 0;
            TakeNumber(1, digit);
            ticks = ticks * 10 + digit;
        }
        while (AtDigit()) rest.remove_prefix(1);
        return true;
    }

    std::optional<minutes> TakeZone() {
        if (Take('Z')) return minutes(0);
        const int sign = Take('-') ? -1 : Take('+') ? 1 : 0;
        int hour = 0, minute = 0;
        if (!sign || !TakeNumber(2, hour) || !Take(':') || !TakeNumber(2, minute)) return {};
        if (hour > 14 || minute > 59) return {};
        // The sign applies to the minutes as well: "-03:30" is -210 minutes.
        return sign * minutes(hour * 60 + minute);
    }
};

bool IsBetween(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

std::optional<DateTime> DateTime::FromFields(const Fields& f) {
    const bool inRange = IsBetween(f.year, 1, 9999) && IsBetween(f.month, 1, 12) &&
                         IsBetween(f.day, 1, 31) && IsBetween(f.hour, 0, 23) &&
                         IsBetween(f.minute, 0, 59) && IsBetween(f.second, 0, 59) &&
                         IsBetween(f.fraction, 0, Ticks::period::den - 1);
    if (!inRange) return {};
    const year_month_day date = year(f.year) / f.month / f.day;
    // The ranges above let 31 April through, and 29 February in any year; this check refuses those
    // that don't exist.
    if (!date.ok()) return {};
    return DateTime(UNIX_EPOCH + sys_days(date).time_since_epoch() + hours(f.hour) +
                    minutes(f.minute) + seconds(f.second) + Ticks(f.fraction));
}

DateTime::Fields DateTime::ToFields() const {
    const year_month_day date(sys_days(floor<days>(ticks - UNIX_EPOCH)));
    // `Date` rounds down, so what is left is never negative and always less than a day.
    const hh_mm_ss time(*this - Date());
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

DateTime DateTime::Date() const {
    return DateTime(floor<days>(ticks));
}

DateTime DateTime::Now() {
    tzset();
    return UtcNow().ToLocal();
}

DateTime DateTime::UtcNow() {
    // The lock is held while the replacement runs, so that function must not call `UtcNow`, `Now`
    // or `SetWallClock` itself.
    std::scoped_lock lock(wallClockMutex);
    if (wallClock) return wallClock();
    return DateTime(UNIX_EPOCH + floor<Ticks>(system_clock::now().time_since_epoch()));
}

void DateTime::SetWallClock(std::function<DateTime()> utcNow) {
    std::scoped_lock lock(wallClockMutex);
    wallClock = std::move(utcNow);
}

DateTime DateTime::ToLocal() const {
    return *this + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    // The first guess can lie on the wrong side of a change of the clocks; the second cannot.
    const DateTime guess = *this - ZoneOffsetAt(*this);
    // Say the offset goes from +1 to +2 hours at 01:00 Greenwich. Local 01:30 is first looked up
    // as if it were Greenwich time, which gives +2 and a guess of 23:30 the day before. The offset
    // there is +1, so the result is 00:30.
    return *this - ZoneOffsetAt(guess);
}

std::string DateTime::ToIso() const {
    const Fields f = ToFields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", f.year, f.month, f.day, f.hour,
                       f.minute, f.second, f.fraction);
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    Reader in{text};
    Fields f;
    const bool wellFormed = in.TakeNumber(4, f.year) && in.Take('-') && in.TakeNumber(2, f.month) &&
                            in.Take('-') && in.TakeNumber(2, f.day) && in.Take('T') &&
                            in.TakeNumber(2, f.hour) && in.Take(':') &&
                            in.TakeNumber(2, f.minute) && in.Take(':') &&
                            in.TakeNumber(2, f.second) && in.TakeFraction(f.fraction);
    const auto written = wellFormed ? FromFields(f) : std::nullopt;
    // This returns both failures and texts without a zone, which are taken as they stand, with no
    // conversion.
    if (!written || in.rest.empty()) return written;

    const auto zone = in.TakeZone();
    if (!zone || !in.rest.empty()) return {};
    // The offset says how far the written time is ahead of Greenwich, so it is subtracted:
    // 12:00+02:00 is 10:00 there, which is then made local.
    return (*written - *zone).ToLocal();
}

}  // namespace huevella
