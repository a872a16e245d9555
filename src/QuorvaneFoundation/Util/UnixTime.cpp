/*
 * Converts between `DateTime` and Unix time by measuring the distance from `EPOCH`.
 */
#include "QuorvaneFoundation/Util/UnixTime.h"

namespace QuorvaneFoundation::UnixTime {
namespace {

using huevella::DateTime;

constexpr std::int64_t FIRST_SECOND = -62'135'596'800;
constexpr std::int64_t LAST_SECOND = 253'402'300'799;
// A `DateTime` counts from the start of the year 1, so 1970 lies 62,135,596,800 seconds in.
constexpr DateTime EPOCH{std::chrono::seconds(-FIRST_SECOND)};

}  // namespace

std::int64_t NowSeconds() {
    return ToSeconds(DateTime::UtcNow());
}

std::int64_t NowMilliseconds() {
    return std::chrono::floor<std::chrono::milliseconds>(DateTime::UtcNow() - EPOCH).count();
}

std::int64_t ToSeconds(DateTime utc) {
    // Rounds down, also before 1970: half a second earlier gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(utc - EPOCH).count();
}

std::optional<DateTime> FromSeconds(std::int64_t seconds) {
    // Checked before the addition, which could overflow for extreme values.
    if (seconds < FIRST_SECOND || seconds > LAST_SECOND) return std::nullopt;
    return EPOCH + std::chrono::seconds(seconds);
}

}  // namespace QuorvaneFoundation::UnixTime
