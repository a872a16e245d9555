/*
 * Follows the start of the game to the first scene a player can use: the first picture, or home
 * when that picture can't be had. Content, options and the link are set before the launch. Tests
 * of a second run play the first one inside EarlierRun, whose saved state the next Start meets.
 */
#include "content/PackedLayout.h"
#include "data/state/GameData.h"
#include "driver/HomeTest.h"
#include "engine/scene/Scenes.h"
#include "engine/shapes/Polyline.h"
#include "shell/lifecycle/ProcessDeeplinkManager.h"

namespace huevella {
namespace {

using StartUpThreaded = HomeTest;

TEST_F(StartUpThreaded, TheFirstRunGoesStraightIntoTheFirstPictureAndThenHome) {
    options.game.link = "huevella://open?bonus_id=7";
    Launch();
    std::string scenes;
    // Added after the launch, so it records only the loads from here on. Names are joined without
    // a separator: "GameplayHome" means Gameplay, then Home, and nothing else.
    Scenes::OnLoaded().Add(log, [&](const std::string& name) { scenes += name; });
    AwaitPicture(13563);
    EXPECT_EQ(GameData::playFrom, "First_loading");
    EXPECT_TRUE(GameData::HasPlayPictureBeforeHome());
    EXPECT_TRUE(GameData::GetPenUnlock(0));
    EXPECT_TRUE(GameData::FirstInstall());

    Do({"paint", "home"});
    EXPECT_EQ(scenes, "GameplayHome");
    EXPECT_FALSE(GameData::FirstInstall());
    EXPECT_TRUE(Events("will_show_aoa").empty());
    EXPECT_TRUE(ProcessDeeplinkManager::instance->isPendingDeeplink);
}

TEST_F(StartUpThreaded, ASecondRunWaitsAtTheFullLineForTheAppOpenAd) {
    EarlierRun([&] {
        Start();
        Do({"home"});
    });
    Start();
    AwaitObject("AdClose");
    Do({"wait:3"});
    // Stops the test here, since the next lines use objects of this scene without a null check.
    ASSERT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_EQ(Scenes::FindObject("LoadingLine")->Get<Polyline>().points.size(), 99u);
    EXPECT_EQ(Scenes::FindObject("Dots")->Children().size(), 20u);

    Do({"tap:AdClose"});
    AwaitScene("Home");
    Do({"wait:2"});
    EXPECT_TRUE(driver->CanTap("LibraryTab"));
}

TEST_F(StartUpThreaded, AFirstRunOfflineShowsTheBuiltInPicturesUnderAPopupThatBackCloses) {
    options.game.offline = true;
    Launch();
    AwaitScene("Home");
    EXPECT_TRUE(Shows("PopupNoInternet"));
    EXPECT_FALSE(GameData::HasPlayPictureBeforeHome());
    Do({"back", "wait:1"});
    EXPECT_FALSE(Shows("PopupNoInternet"));
    EXPECT_FALSE(Shows("Spinner"));

    Do({"category:276"});
    TapPicture(13563);
    Do({"wait:2", "back"});
    EXPECT_TRUE(driver->CanTap("Picture13563"));
}

TEST_F(StartUpThreaded, AFirstPictureThatTheCatalogueLacksLeadsHome) {
    content.Drop(FREE);
    Start();
    AwaitScene("Home");
    EXPECT_FALSE(GameData::HasPlayPictureBeforeHome());
    EXPECT_TRUE(GameData::GetPenUnlock(0));
}

TEST_F(StartUpThreaded, AFirstPictureThatFailsToLoadLeadsHomeAndIsOfferedAgain) {
    const Path level = content.WriteTo(folder / "content") / PackedLayout::Level(FREE);
    // Moved aside, not deleted, so that the second run can have the same file back.
    const Path aside = folder / "level aside";
    std::filesystem::rename(level, aside);
    EarlierRun([&] {
        Start();
        AwaitScene("Home");
        EXPECT_FALSE(Shows("LoadingPanel"));
    });
    std::filesystem::rename(aside, level);
    Start();
    // No longer a first run, so the app-open ad has to be closed before the picture comes.
    AwaitObject("AdClose");
    Do({"tap:AdClose"});
    AwaitPicture(FREE);
    EXPECT_EQ(GameData::playFrom, "First_loading");
}

}  // namespace
}  // namespace huevella
