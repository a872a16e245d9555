/*
 * Gives ads and analytics tests a wall clock they control, readable journals and taps by object
 * name. The clock adds elapsed engine time and the skipped ticks to START, so SkipAhead changes
 * dates without running frames.
 */
#include "support/ServicesTest.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"

namespace huevella {

ServicesTest::ServicesTest() {
    // The zone is fixed so that local times do not depend on the machine.
    SetTimeZone("UTC0");
    DateTime::SetWallClock([this] {
        const std::chrono::duration<double> elapsed(Clock::RealSeconds());
        return START + std::chrono::round<Ticks>(elapsed) + Ticks(skippedTicks);
    });
}

ServicesTest::~ServicesTest() {
    // The clock function holds this fixture's pointer and must not outlive it.
    DateTime::SetWallClock(nullptr);
}

void ServicesTest::SetTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    // The C library is told to read the changed variable.
    tzset();
}

std::vector<std::string> ServicesTest::Journal(std::string_view file,
                                               std::string_view event) const {
    // Entries may still be on their way to the file.
    OutstandingWork::WaitForAll(FRAME_SECONDS);
    std::vector<std::string> entries;
    std::ifstream lines(Application::DataFolder() / file);
    for (std::string line; std::getline(lines, line);) {
        // The ordered type keeps parameters as they stand in the file instead of sorting them by
        // name.
        const auto entry = nlohmann::ordered_json::parse(line);
        const std::string name = entry.at("event");
        if (!event.empty() && name != event) continue;

        std::vector<std::string> words;
        if (event.empty()) words.push_back(name);
        for (const auto& parameter : entry.at("params").items()) {
            const auto& value = parameter.value();
            // Strings lose their quotes: an event "x" with a = 1 and b = "c" reads "x a=1 b=c", or
            // "a=1 b=c" when "x" was asked for.
            words.push_back(parameter.key() + "=" +
                            (value.is_string() ? value.get<std::string>() : value.dump()));
        }
        entries.push_back(fmt::format("{}", fmt::join(words, " ")));
    }
    return entries;
}

std::vector<std::string> ServicesTest::Analytics(std::string_view event) const {
    return Journal("analytics.jsonl", event);
}

std::vector<std::string> ServicesTest::Attribution(std::string_view event) const {
    return Journal("attribution.jsonl", event);
}

void ServicesTest::TapOn(std::string_view name) {
    SceneObject* object = Scenes::FindObject(name);
    // A failed assertion leaves only this method, and the calling test goes on.
    ASSERT_TRUE(object) << "Nothing is called " << name;
    Tap(UiRect::Of(*object).ScreenBox().Center());
}

}  // namespace huevella
