/*
 * Plays pictures stroke by stroke through the Colourist driver and checks three things along the
 * way: the guidance on screen, the saved record and the analytics events. Launch starts the game
 * with a list of steps and Do runs further steps in the same session, so state left by one call
 * carries into the next. The first two tests follow the tutorial picture, the third a gallery
 * picture that is left and reopened. The last one steers the wall clock to check how long stays
 * are measured.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "driver/Colourist.h"
#include "driver/JourneyTest.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int FIRST_PICTURE = 13563;
constexpr int GALLERY_PICTURE = 15001;

class Colouring : public JourneyTest {
protected:
    static GameplayController& Game() { return *GameplayController::Instance; }

    /// Which of the tutorial's overlays show, and whether the dialogue does.
    static std::vector<std::string> Guidance() {
        // The names keep this order after the filtering, so an ElementsAre with several names
        // would have to list them in the same order.
        std::vector<std::string> shown{"LineDrawTutorial", "ColorSelectTutorial",
                                       "ColorFillTutorial", "ColorCompleteTutorial", "Dialogue"};
        std::erase_if(shown, [](const std::string& name) { return !Scenes::FindObject(name); });
        return shown;
    }
};

TEST_F(Colouring, TheFirstPictureTeachesEachMoveAndEndsUpCompleted) {
    Colourist player(Launch({"open:13563"}));
    EXPECT_THAT(Guidance(), ElementsAre("LineDrawTutorial"));
    player.TraceOutline();
    EXPECT_THAT(Guidance(), IsEmpty());

    player.TraceOutlines();
    player.AwaitPastAds("the swatches", [this] { return driver->CanTap("Swatch0"); });
    EXPECT_THAT(Guidance(), ElementsAre("ColorSelectTutorial"));
    // The hand hangs two levels below the swatch it points at, hence the two Parent calls. The
    // expected swatch is worked out from the controller, as the right colour is not fixed here.
    EXPECT_EQ(Scenes::FindObject("TutorialHand")->Parent()->Parent()->name,
              fmt::format("Swatch{}", Game().paintController->RightColorId()));
    player.PickRightColor();
    EXPECT_THAT(Guidance(), ElementsAre("ColorFillTutorial"));
    player.CoverArea();
    EXPECT_THAT(Guidance(), ElementsAre("ColorCompleteTutorial"));
    // The flag still reads false while the last overlay shows. It turns true with the confirmation
    // of the area, not with its covering.
    EXPECT_FALSE(GameData::Tutorial());
    player.ConfirmArea();
    EXPECT_THAT(Guidance(), ElementsAre("Dialogue"));
    EXPECT_TRUE(GameData::Tutorial());
    EXPECT_THAT(Scenes::FindObject("Request")->Get<UiText>().Text(), testing::StartsWith("Could"));

    player.Finish();
    // Read while the picture is still open, because the steps below leave for home.
    const int areas = Game().colorAreaCount;
    Do({"tap:CompleteHome", "home"});
    EXPECT_TRUE(SavedRecord(FIRST_PICTURE).isCompleted);
    EXPECT_EQ(GameData::CompletedPicturesCount(), 1);

    ASSERT_EQ(Events("pic_start").size(), 1u);
    const auto end = Events("pic_end").back();
    EXPECT_EQ(end.at("pic_id"), FIRST_PICTURE);
    EXPECT_EQ(end.at("play_from"), "First_loading");
    EXPECT_EQ(end.at("percent_completed"), 100);
    EXPECT_EQ(end.at("total_colors"), areas);
}

TEST_F(Colouring, LeavingEndsTheTutorialAndThePictureRestartsFromItsBeginning) {
    Colourist player(Launch({"open:13563"}));
    player.TraceOutline();
    // Lines and areas weigh the same in the progress. With 4 lines and 6 areas there would be 10
    // steps, and the one traced line would count as 10 percent.
    const int steps = Game().linePathCount + Game().colorAreaCount;
    Do({"home"});
    EXPECT_NEAR(Events("pic_end").at(0).at("percent_completed"), 100.0 / steps, 0.01);
    EXPECT_TRUE(SavedRecord(FIRST_PICTURE).isModified);
    EXPECT_FALSE(SavedRecord(FIRST_PICTURE).isCompleted);

    Do({"open:13563"});
    EXPECT_THAT(Guidance(), ElementsAre("Dialogue"));
    EXPECT_EQ(Game().currentLinePathIndex, 0);
}

TEST_F(Colouring, AGalleryPictureIsOnlyPaintedAndReportsHowFarItWasLeft) {
    settings["remoteConfig"]["enable_first_picture_before_home"] = false;
    Colourist player(Launch({"open:15001"}));
    EXPECT_THAT(Guidance(), ElementsAre("Dialogue"));
    player.PickRightColor();
    player.CoverArea();
    player.ConfirmArea();
    const int areas = Game().colorAreaCount;
    Do({"home"});
    EXPECT_EQ(SavedRecord(GALLERY_PICTURE).currentPaintIndex, 1);

    Do({"open:15001"});
    // The start event gives progress as a fraction, while the end event gives it on a scale up to
    // 100. One area out of 20 would be 0.05 here, which is why the tolerance is so small.
    EXPECT_NEAR(Events("pic_start").back().at("percent_completed"), 1.0 / areas, 0.001);
    // The stored index was 1, so this shows that painting begins again from the first area.
    EXPECT_EQ(Game().currentColorAreaIndex, 0);
    Do({"paint", "home"});
    EXPECT_TRUE(SavedRecord(GALLERY_PICTURE).isCompleted);
    EXPECT_FALSE(GameData::Tutorial());
}

TEST_F(Colouring, OnlyALongStayEndsWithAReportWhichCountsTheTimeAway) {
    // Ties the wall clock to the game's real-time clock, so that the wait steps move both. Without
    // it, the time away could not be foreseen by the test.
    DateTime::SetWallClock([start = DateTime::UtcNow()] {
        return start + std::chrono::milliseconds(std::lround(Clock::RealSeconds() * 1000));
    });
    Launch({"open:13563", "wait:5", "background", "wait:8", "foreground"});
    EXPECT_THAT(Events("pic_end"), IsEmpty());

    Do({"wait:30", "background"});
    const auto end = Events("pic_end").at(0);
    // The duration leaves out the background: 5 + 30 = 35 seconds. The time spent below counts it
    // as well: 5 + 8 + 30 = 43.
    EXPECT_NEAR(end.at("duration"), 35, 0.5);
    EXPECT_NEAR(end.at("time_spent"), 43, 0.5);
}

}  // namespace
}  // namespace huevella
