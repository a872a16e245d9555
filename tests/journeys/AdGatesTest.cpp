/*
 * Checks which ads stand between the player and a picture, and that a locked picture opens only
 * for an earned reward. A test changes the ad or remote settings first if it needs to, starts the
 * app with StartWithAdsLoaded, then taps a picture or a banner and deals with the ad that follows.
 * The outcome is read from the active scene, the picture's lock, the popups and the logged events.
 */
#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "driver/HomeTest.h"
#include "engine/scene/Scenes.h"
#include "shell/home/HomeUIController.h"

namespace huevella {
namespace {

class AdGatesThreaded : public HomeTest {
protected:
    void StartWithAdsLoaded() {
        StartAtHome();
        // Gives the ads time to load. Settings that a test changes have to be in place before this
        // start.
        Do({"wait:2"});
    }

    void ExpectStillLockedAtHome() {
        // The wait comes first so that a late unlock or scene change would still be noticed.
        Do({"wait:1"});
        EXPECT_EQ(Scenes::ActiveName(), "Home");
        EXPECT_FALSE(DataManager::Instance().GetSLPictureDataById(LOCKED)->IsUnlocked());
    }

    void WatchTheAdToItsEnd() {
        AwaitObject("AdCountdown");
        driver->DismissAd();
    }

    /// Across the middle of the screen, from one share of its width to another.
    void Swipe(float from, float to) {
        driver->Press(Screen::Size() * Vec2(from, 0.45f));
        driver->DragTo(Screen::Size() * Vec2(to, 0.45f), 8);
        driver->Release();
        Do({"wait:1"});
    }
};

TEST_F(AdGatesThreaded, ALockedPictureOpensForGoodOnlyOnceItsRewardIsEarned) {
    StartWithAdsLoaded();
    EXPECT_TRUE(Scenes::FindObject("Picture201")->FindChild("AdMark")->IsActive());
    TapPicture(LOCKED);
    Do({"tap:AdClose"});
    ExpectStillLockedAtHome();

    Do({"wait:3"});
    TapPicture(LOCKED);
    WatchTheAdToItsEnd();
    AwaitPicture(LOCKED);
    EXPECT_EQ(GameData::categoryId, CATEGORY);

    Do({"home"});
    EXPECT_FALSE(Scenes::FindObject("Picture201")->FindChild("AdMark")->IsActive());
    TapPicture(LOCKED);
    AwaitPicture(LOCKED);
    // The picture was tapped three times, but the last tap found it unlocked and showed no ad.
    EXPECT_EQ(Events("will_show_rewarded").size(), 2u);
}

class MissingRewardThreaded : public AdGatesThreaded,
                              public testing::WithParamInterface<const char*> {};

TEST_P(MissingRewardThreaded, OnePopupSaysWhyAndThePictureStaysLocked) {
    const bool offline = GetParam() == std::string("offline");
    // Parameters other than offline name an ad setting, which here applies to rewarded ads.
    if (!offline) settings["ads"][GetParam()] = {"rewarded"};
    StartWithAdsLoaded();
    Application::SetNetworkReachable(!offline);
    TapPicture(LOCKED);
    ExpectStillLockedAtHome();
    EXPECT_EQ(Shows("PopupNoAds"), !offline);
    EXPECT_EQ(Shows("PopupNoInternet"), offline);
    Do({"tap:OK"});
    // One OK has to be enough: a second popup would still cover the tab.
    EXPECT_TRUE(driver->CanTap("LibraryTab"));
}

INSTANTIATE_TEST_SUITE_P(, MissingRewardThreaded,
                         testing::Values("noFill", "failToShow", "offline"));

TEST_F(AdGatesThreaded, TheGateFollowsThePageThatShows) {
    settings["remoteConfig"]["interstitial_from_startup_seconds"] = 0;
    StartWithAdsLoaded();
    DataManager::Instance().AddPictureToInprogress(
        DataManager::Instance().GetSLPictureDataById(205));
    // Closing this ad is enough to open the picture; no reward has to be earned.
    Do({"tap:MyWorkTab", "tap:InProgressTab", "tap:Picture205", "tap:AdClose"});
    AwaitPicture(205);
    EXPECT_EQ(GameData::playFrom, "MyWork");

    Do({"home"});
    EXPECT_EQ(GameData::currentGameUIScreen, GameUIScreen::Library);
    Swipe(0.9f, 0.1f);
    EXPECT_EQ(GameData::currentGameUIScreen, GameUIScreen::MyWork);
    const HomeUIController& home = *HomeUIController::Instance;
    EXPECT_EQ(home.selectFrame->Position(), Scenes::FindObject("MyWorkTab")->Position());
    Swipe(0.1f, 0.9f);
    EXPECT_EQ(GameData::playFrom, "Library");

    TapPicture(LOCKED);
    AwaitObject("AdCountdown");
}

TEST_F(AdGatesThreaded, TheTopBannersPicturesOpenAfterTheirAds) {
    StartWithAdsLoaded();
    Do({"tap:OpenNow"});
    WatchTheAdToItsEnd();
    AwaitPicture(LOCKED);
    EXPECT_TRUE(GameData::CurrentPicture->IsUnlocked());

    Do({"home"});
    // The picture is unlocked by now, so the banner no longer offers it.
    EXPECT_FALSE(Shows("OpenNow"));
    Do({"wait:5", "tap:ColorNow"});
    AwaitScene("Gameplay");
    EXPECT_EQ(GameData::CurrentPicture->Type(), PictureType::Free);
    EXPECT_EQ(GameData::playFrom, "Free_Ads_Pic_Top_Banner");
    // One click came from OpenNow and one from ColorNow.
    EXPECT_EQ(Events("click_top_banner").size(), 2u);
}

}  // namespace
}  // namespace huevella
