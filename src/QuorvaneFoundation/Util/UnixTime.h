#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

/// The wall clock, counted from the start of 1970 at Greenwich.
namespace QuorvaneFoundation::UnixTime {

std::int64_t NowSeconds();
std::int64_t NowMilliseconds();

std::int64_t ToSeconds(huevella::DateTime utc);
/// Nothing when that is no moment of the years 1 to 9999.
std::optional<huevella::DateTime> FromSeconds(std::int64_t seconds);

}  // namespace QuorvaneFoundation::UnixTime
