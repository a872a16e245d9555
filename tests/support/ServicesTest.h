#pragma once

#include <atomic>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "support/EngineTest.h"

namespace huevella {

/// A test of ads or analytics. The wall clock starts at `START` and keeps pace with the frames.
class ServicesTest : public EngineTest {
protected:
    /// 15 June 2025, 12:00 at Greenwich.
    static constexpr DateTime START{std::chrono::seconds(63'885'585'600)};

    ServicesTest();
    ~ServicesTest() override;

    /// Moves the wall clock alone.
    void SkipAhead(Ticks span) { skippedTicks += span.count(); }
    static void SetTimeZone(const char* zone);

    /// What a stand-in has written to that file, a line as `event name=value name=value`. With
    /// `event` given, only its lines, and those without the event's name.
    std::vector<std::string> Journal(std::string_view file, std::string_view event = {}) const;
    std::vector<std::string> Analytics(std::string_view event = {}) const;
    std::vector<std::string> Attribution(std::string_view event = {}) const;

    /// Taps the middle of the UI object with that name.
    void TapOn(std::string_view name);

private:
    std::atomic<std::int64_t> skippedTicks = 0;
};

}  // namespace huevella
