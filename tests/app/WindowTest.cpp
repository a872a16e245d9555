#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Program.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The start of a script that has a display of its own, which it takes down when it ends.
constexpr std::string_view WITH_OWN_DISPLAY = R"sh(set -eu
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>display 2>/dev/null &
server=$!
trap 'kill $server' EXIT
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
export DISPLAY=:$(cat display)
)sh";

/// Taps where the gameplay's home button is until the leave-picture popup shows, then ends the
/// game as the system would.
constexpr std::string_view TAP_HOME_THEN_STOP = R"sh(
huevella --data-dir data >game.log 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Huevella$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
for _ in $(seq 120);
do
  grep -q popup_confirm_exit data/analytics.jsonl 2>/dev/null && break
  xdotool mousemove --window "$window" $((WIDTH * 9 / 100)) $((HEIGHT * 5 / 100)) click 1
  sleep 0.5
done
kill -TERM $game
wait $game
)sh";

/// Xvfb and xdotool come with the project's packages, so that this always runs.
class RealWindow : public testing::Test {
protected:
    ProgramRun RunWithOwnDisplay(std::string_view lines) const {
        const Path script = folder / "script.sh";
        EXPECT_TRUE(
            Files::Write(script, AsBytes(std::string(WITH_OWN_DISPLAY) + std::string(lines))));
        return RunProgram(fmt::format("cd '{}' && bash script.sh", folder.Get().string()));
    }

    TemporaryFolder folder;
};

TEST_F(RealWindow, OpensTakesATapAndEndsCleanlyWhenTold) {
    const ProgramRun run = RunWithOwnDisplay(TAP_HOME_THEN_STOP);
    EXPECT_EQ(run.status, 0) << run.output << Files::ReadText(folder / "game.log").value_or("");
    EXPECT_THAT(Files::ReadText(folder / "data/analytics.jsonl").value_or(""),
                HasSubstr("popup_confirm_exit"));
    EXPECT_TRUE(Files::Exists(folder / "data/preferences.json"));
    // Without a sound card the game says so once, and the sound libraries say nothing.
    EXPECT_THAT(Files::ReadText(folder / "game.log").value_or(""), Not(HasSubstr("ALSA")));
}

TEST_F(RealWindow, WithoutAGraphicsDriverItSaysSoInOneLine) {
    const ProgramRun run = RunWithOwnDisplay(
        "LIBGL_DRIVERS_PATH=/nonexistent EGL_LOG_LEVEL=fatal huevella --data-dir data");
    EXPECT_GT(run.status, 0);
    EXPECT_THAT(run.output, HasSubstr("OpenGL ES 3"));
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
}

}  // namespace
}  // namespace huevella
