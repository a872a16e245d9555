#pragma once

#include <optional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/records/SLPictureData.h"
#include "driver/Driver.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

namespace huevella {

/// A test of the whole app on a fresh data folder. The screen is not drawn unless asked for.
class JourneyTest : public testing::Test {
protected:
    JourneyTest();
    void TearDown() override;

    /// Starts the app and carries out the steps. A process can run the app only once.
    Driver& Launch(std::initializer_list<std::string> steps = {});
    void Do(std::initializer_list<std::string> steps);

    /// Runs `run`, which calls `Launch`, in a process of its own on the same data folder, so that
    /// the next launch is a restart. It must come before this process starts any thread.
    void EarlierRun(const std::function<void()>& run);

    /// The parameters of each analytics event with that name in the latest run, oldest first.
    std::vector<nlohmann::json> Events(std::string_view name) const;
    /// A picture's record as the progress file has it; a blank one when the file has none.
    static PictureData SavedRecord(int pictureId);

    TemporaryFolder folder;
    LogWatch log;
    /// These two take effect at `Launch`.
    DriverOptions options;
    nlohmann::json settings = nlohmann::json::object();
    std::optional<Driver> driver;
};

}  // namespace huevella
