#pragma once

#include <string_view>

namespace huevella {

/// Compares versions such as "1.2.0" and "1.10" number by number, a missing one counting as 0.
/// False when either is anything but numbers with dots between them.
bool IsOlderVersion(std::string_view version, std::string_view other);

}  // namespace huevella
