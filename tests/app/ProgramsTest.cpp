/*
 * Runs the finished programs through a shell and judges them by exit status, printed text and the
 * files they leave. Each test owns a temporary folder that is also the command's working folder,
 * so relative paths in a command line and paths built from the folder name the same files. The
 * driver's report and picture are read back from there.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/image/Bitmap.h"
#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

class Programs : public testing::Test {
protected:
    ProgramRun Run(const std::string& commandLine) const {
        return RunProgram(fmt::format("cd '{}' && {}", folder.Get().string(), commandLine));
    }

    TemporaryFolder folder;
};

TEST_F(Programs, WhatKeepsThemFromRunningIsSaidInOneLine) {
    // Serves two cases: no data folder can be made below a plain file, and its text does not parse
    // as JSON.
    ASSERT_TRUE(Files::Write(folder / "file", AsBytes("[not an object")));
    const std::pair<const char*, const char*> cases[] = {
        {"huevella --colour", "--colour"},
        {"huevella --screen 540x0@220", "540x0@220"},
        {"huevella --data-dir file/below", "data folder"},
        {"huevella --data-dir data --settings file", "JSON"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER huevella --data-dir data",
         "no display"},
        {"MESA_GLES_VERSION_OVERRIDE=2.0 huevella-drive --data-dir data", "OpenGL ES 3"},
        {"huevella-drive --data-dir data home wait:soon", "soon"},
    };
    for (const auto& [commandLine, mentioned] : cases) {
        const ProgramRun run = Run(commandLine);
        EXPECT_GT(run.status, 0) << commandLine;
        EXPECT_THAT(run.output, testing::HasSubstr(mentioned));
        // Counting line breaks also catches extra log lines around the message.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST_F(Programs, HelpNamesWhatEachOptionTakes) {
    const ProgramRun help = Run("huevella --help");
    EXPECT_EQ(help.status, 0);
    // The space that ends each text pins the whole placeholder, so a longer word in its place
    // fails.
    for (const char* option : {"--data-dir DIR ", "--screen WxH@DPI ", "--service URL ",
                               "--content DIR ", "--settings FILE ", "--link URL "})
        EXPECT_THAT(help.output, testing::HasSubstr(option));
    EXPECT_THAT(help.output, testing::Not(testing::HasSubstr("TEXT")));
}

TEST_F(Programs, DriverWritesItsShotAndReportAndFailsOnAStepThatNeverEnds) {
    const std::string drive = "huevella-drive --data-dir data --screen 270x480@110 --no-draw ";
    ASSERT_EQ(Run(drive + "--report report.json wait:0.5 shot:shot.png").status, 0);

    const auto report = nlohmann::json::parse(Files::ReadText(folder / "report.json").value());
    // Half a second of game time at 60 frames a second; taking the shot adds no frame.
    EXPECT_EQ(report.at("frames"), 30);
    EXPECT_NEAR(report.at("steps").at(0).at("game_s"), 0.5, 1e-6);
    EXPECT_EQ(DecodePng(Files::Read(folder / "shot.png").value()).value().height, 480);

    // No such thing can be tapped, so the step has to give up by itself.
    const ProgramRun stuck = Run(drive + "tap:Nothing");
    EXPECT_EQ(stuck.status, 1);
    EXPECT_THAT(stuck.output, testing::HasSubstr("tap:Nothing"));
}

}  // namespace
}  // namespace huevella
