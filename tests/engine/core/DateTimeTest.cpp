/*
 * Tests DateTime against ISO text and local time. Moments are counted in ticks of 100 ns since
 * year 1, so seven decimals show every tick. The samples include both ends of the calendar, a
 * moment before 1970 and a leap day.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

namespace huevella {
namespace {

TEST(DateTime, TextKeepsEveryTickOverTheWholeCalendar) {
    for (const char* text : {"0001-01-01T00:00:00.0000000", "1969-12-31T23:59:59.9999999",
                             "2024-02-29T13:05:09.0000001", "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::FromIso(text).value().ToIso(), text);
    }
    // Half a second is 5,000,000 ticks, on top of the 621,355,968,000,000,000 up to 1970.
    EXPECT_EQ(DateTime::FromIso("1970-01-01T00:00:00.5")->SinceYearOne().count(),
              621'355'968'005'000'000);
}

TEST(DateTime, TextThatNamesNoMomentIsRefused) {
    for (const char* text :
         {"", "2023-02-29T00:00:00", "2024-01-01T24:00:00", "0000-01-01T00:00:00", "2024-01-01",
          "2024-01-01T00:00:00.", "2024-01-01T00:00:00+1", "2024-01-01T00:00:00Zz"}) {
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    }
}

TEST(DateTime, LocalTimeFollowsTheZoneAcrossAChangeOfTheClocks) {
    setenv("TZ", "Europe/Madrid", true);
    // Madrid's clocks jump from 02:00 to 03:00 at 01:00 UTC on this day, so 00:30 UTC is 01:30
    // there, and an hour later it is 03:30.
    const DateTime winter = *DateTime::FromIso("2026-03-29T00:30:00");
    const DateTime summer = winter + std::chrono::hours(1);
    DateTime::SetWallClock([&] { return summer; });

    EXPECT_EQ(winter.ToLocal().ToIso(), "2026-03-29T01:30:00.0000000");
    EXPECT_EQ(DateTime::Now().ToIso(), "2026-03-29T03:30:00.0000000");
    EXPECT_EQ(winter.ToLocal().ToUtc(), winter);
    EXPECT_EQ(summer.ToLocal().ToUtc(), summer);
    EXPECT_EQ(DateTime::FromIso("2026-03-28T20:30:00-05:00"), summer.ToLocal());
    // The clock function refers to the local `summer`, so it must be taken out before the test
    // returns.
    DateTime::SetWallClock(nullptr);
}

}  // namespace
}  // namespace huevella
