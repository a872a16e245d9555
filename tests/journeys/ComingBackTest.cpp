/*
 * Checks what a player finds again after the game's process has ended: pictures on the right tab
 * of My Work, their order, and the switches for music, sound and vibration. Each test does its
 * work in an EarlierRun and then starts at home once more, so whatever the second part sees must
 * have come from storage. The helpers drive the screen by taps and judge the result by what is
 * listed, heard or felt.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "driver/HomeTest.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Scenes.h"
#include "platform/device/Haptics.h"
#include "shell/grids/GridControllers.h"

namespace huevella {
namespace {

class ComingBackThreaded : public HomeTest {
protected:
    /// Opens the picture and traces its first line.
    void BeginPicture(int id) {
        TapPicture(id);
        AwaitPicture(id);
        Do({"wait:5"});
        // Holds the middle of the screen until the picture counts as modified, then lets go, so
        // that the picture is begun but far from complete.
        driver->Press(Screen::Size() / 2.0f);
        driver->Await("the first line", [] { return GameData::CurrentPicture->IsModified(); });
        driver->Release();
    }

    /// Whether the picture is on that tab of My Work.
    bool IsListed(int id, const std::string& tab) {
        Do({"tap:MyWorkTab", "tap:" + tab + "Tab", "wait:0.5"});
        const bool listed = driver->CanTap(fmt::format("Picture{}", id));
        // The notice for an empty tab must show exactly when the picture is missing. A false
        // result therefore fits only a tab with no other pictures on it; otherwise this check
        // fails.
        EXPECT_NE(Shows("Nothing" + tab), listed);
        return listed;
    }

    /// What a tap on the Library tab sounds and feels like.
    std::string Sensed() {
        std::string sensed;
        Do({"wait:1"});
        AudioOutput::Listen(1);
        if (IsHeard()) sensed += "music ";
        // Clears what earlier taps left in the record, so that the check below counts the tap on
        // the tab alone.
        platform::Haptics::TakeRecord();
        Do({"tap:LibraryTab"});
        // A click cannot be told from music by loudness, so it is listened for only when the music
        // is silent.
        if (sensed.empty() && IsHeard()) sensed += "click ";
        if (!platform::Haptics::TakeRecord().empty()) sensed += "buzz ";
        return sensed;
    }

    void Toggle(const std::string& name) {
        Do({"tap:Settings", "tap:" + name + "Switch", "tap:Close"});
    }

private:
    static bool IsHeard() {
        return std::ranges::any_of(AudioOutput::Listen(0.5f),
                                   [](float sample) { return std::abs(sample) > 0.002f; });
    }
};

TEST_F(ComingBackThreaded, APictureMovesFromInProgressToCompletedAndStaysThere) {
    EarlierRun([&] {
        StartAtHome();
        BeginPicture(202);
        Do({"home"});
        EXPECT_FALSE(IsListed(202, "Completed"));
        EXPECT_TRUE(IsListed(202, "InProgress"));
        TapPicture(202);
        AwaitPicture(202);
        Do({"paint", "home"});
        EXPECT_TRUE(IsListed(202, "Completed"));
    });
    StartAtHome();
    EXPECT_FALSE(IsListed(202, "InProgress"));
    EXPECT_TRUE(IsListed(202, "Completed"));
}

TEST_F(ComingBackThreaded, APictureThatWasOpenSurvivesBeingKilledInTheBackground) {
    EarlierRun([&] {
        StartAtHome();
        BeginPicture(202);
        Do({"home"});
        // Picture 203 is begun after 202 and would come first on the tab. Reopening 202 has to
        // move it back to the front.
        BeginPicture(203);
        Do({"home"});
        // Reopened, it comes first again only if it is stored before the progress file is.
        TapPicture(202);
        AwaitPicture(202);
        Do({"wait:1", "background"});
        // Ends the process without destructors or exit handlers, so that nothing is stored after
        // the step to the background. The exit code carries any failed expectation out of this
        // process.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    StartAtHome();
    EXPECT_TRUE(IsListed(202, "InProgress"));
    const GridCell* first = Scenes::FindComponent<InprogressGridController>()->grid->CellAt(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Object().name, "Picture202");
}

TEST_F(ComingBackThreaded, TheThreeSwitchesAreHeardAndFeltAndKept) {
    // Set outside the earlier run, so that both runs use the loopback device.
    options.audio = AudioDevice::Loopback;
    EarlierRun([&] {
        StartAtHome();
        EXPECT_EQ(Sensed(), "music buzz ");
        Toggle("Music");
        EXPECT_EQ(Sensed(), "click buzz ");
        Toggle("Sound");
        EXPECT_EQ(Sensed(), "buzz ");
        Toggle("Vibration");
        EXPECT_EQ(Sensed(), "");
    });
    StartAtHome();
    EXPECT_EQ(Sensed(), "");
    Toggle("Music");
    // Music is back on while sound and vibration stay off from the earlier run, so no buzz may
    // follow.
    EXPECT_EQ(Sensed(), "music ");
}

}  // namespace
}  // namespace huevella
