#pragma once

#include "engine/core/DateTime.h"

namespace huevella {

/// The game's clock on the wall. `DateTime::SetWallClock` replaces it.
class DateTimeAdapter {
public:
    static DateTimeAdapter& Instance() {
        static DateTimeAdapter instance;
        return instance;
    }

    /// The local time.
    DateTime Now() const { return DateTime::Now(); }
};

}  // namespace huevella
