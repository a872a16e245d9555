#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace huevella {

/// A length of time in steps of 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double ToSeconds(Ticks span) {
    return std::chrono::duration<double>(span).count();
}

/// What a calendar and a clock on the wall show. It does not know its time zone.
class DateTime {
public:
    struct Fields {
        int year = 1, month = 1, day = 1;
        int hour = 0, minute = 0, second = 0;
        /// The ticks into the second.
        int fraction = 0;
    };

    /// Midnight at the start of 1 January of the year 1.
    constexpr DateTime() = default;
    constexpr explicit DateTime(Ticks sinceYearOne) : ticks(sinceYearOne) {}

    /// Nothing when the fields name no moment of the years 1 to 9999.
    static std::optional<DateTime> FromFields(const Fields& fields);

    /// The local time and the time at Greenwich, by the wall clock.
    static DateTime Now();
    static DateTime UtcNow();

    /// Replaces the wall clock by a function that gives the time at Greenwich; null restores it.
    static void SetWallClock(std::function<DateTime()> utcNow);

    constexpr Ticks SinceYearOne() const { return ticks; }
    Fields ToFields() const;
    /// The midnight that began this day.
    DateTime Date() const;

    /// Takes this as a time at Greenwich and gives the local one, and the other way round.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// "2026-12-26T17:05:09.1234567", whatever the locale.
    std::string ToIso() const;
    /// Reads that form, with or without the fraction. After "Z" or "+01:00" it gives local time.
    static std::optional<DateTime> FromIso(std::string_view text);

    constexpr DateTime operator+(Ticks span) const { return DateTime(ticks + span); }
    constexpr DateTime operator-(Ticks span) const { return DateTime(ticks - span); }
    constexpr Ticks operator-(DateTime earlier) const { return ticks - earlier.ticks; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    Ticks ticks{};
};

}  // namespace huevella
