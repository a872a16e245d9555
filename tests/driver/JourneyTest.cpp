/*
 * Runs the app in a test's own folder and reads back what it left there. `Launch` writes the
 * settings and starts a driver, and `Do` plays steps on it. Saved records and analytics are read
 * from the files, not from the running app.
 */
#include "driver/JourneyTest.h"

#include <sstream>

#include "data/store/DataManager.h"
#include "support/ChildProcess.h"

namespace huevella {

JourneyTest::JourneyTest() : options{.game = {.dataDir = folder.Get()}, .draw = false} {}

void JourneyTest::TearDown() {
    driver.reset();
}

Driver& JourneyTest::Launch(std::initializer_list<std::string> steps) {
    options.game.settings = folder / "test-settings.json";
    EXPECT_TRUE(Files::Write(options.game.settings, AsBytes(settings.dump())));
    // Launching again ends the app that was running before the new one starts, on the same folder.
    driver.emplace(options);
    Do(steps);
    return *driver;
}

void JourneyTest::Do(std::initializer_list<std::string> steps) {
    for (const std::string& step : steps) driver->Do(step);
}

void JourneyTest::EarlierRun(const std::function<void()>& run) {
    // A process of its own keeps that run's memory out of this one, so only its files carry over.
    // Failed expectations there are told by the child's result.
    ChildProcess child([&] {
        run();
        driver.reset();
        return !HasFailure();
    });
    if (!child.Wait()) throw std::runtime_error("The earlier run failed");
}

std::vector<nlohmann::json> JourneyTest::Events(std::string_view name) const {
    std::vector<nlohmann::json> found;
    std::istringstream lines(Files::ReadText(folder / "analytics.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto record = nlohmann::json::parse(line);
        if (record.value("event", "") == name) found.push_back(record.at("params"));
    }
    return found;
}

PictureData JourneyTest::SavedRecord(int pictureId) {
    const Bytes file = Files::Read(DataManager::GAME_STORAGE_LOCAL_PATH()).value();
    const auto storage = DataManager::DeserializeGameStorage(file).value();
    const auto record = storage.pictureDataDict.Find(pictureId);
    return record ? *record : PictureData{};
}

}  // namespace huevella
