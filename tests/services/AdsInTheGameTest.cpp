/*
 * Plays whole launches of the game with a scripted driver to see how ads fit into its flow. The
 * steps of a script run in order, and Await then runs the game until a condition holds. Three of
 * the tests share the script that leaves a picture for home and so brings up an interstitial.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "driver/JourneyTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Scenes.h"
#include "gameplay/drawing/TouchController.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

using AdsInTheGameThreaded = JourneyTest;

TEST_F(AdsInTheGameThreaded, SecondLaunchOpensOnAnAdAndDoesNotAskForConsentAgain) {
    settings["remoteConfig"]["enable_first_picture_before_home"] = false;
    // The second launch has no step that answers the form, so it gets on only if this answer was
    // kept.
    EarlierRun([&] { Launch({"tap:ConsentAccept", "wait:1"}); });

    Launch().Await("the app-open ad", [&] { return driver->CanTap("AdClose"); });
    Do({"wait:5"});
    // Five seconds on, loading still waits for the ad to close.
    EXPECT_EQ(Scenes::ActiveName(), "Loading");
    EXPECT_EQ(QuorvaneFoundation::QuorvaneAppSettingsLoader::AppSettings().AdmobAOAAdUnitId(),
              "downloaded/app-open");

    Do({"tap:AdClose", "wait:3"});
    EXPECT_TRUE(driver->CanTap("LibraryTab"));
    EXPECT_EQ(Events("aoa_show_success").size(), 1u);
    EXPECT_EQ(Events("collap_banner_show_success").size(), 1u);
}

TEST_F(AdsInTheGameThreaded, MusicRestsForAnInterstitialAndTheWayHomeGoesOnAfterIt) {
    // The 45 seconds take the game past the stretch after start-up in which no interstitial shows.
    Launch({"home", "open:13563", "wait:45", "tap:BackHome", "tap:Yes"});
    driver->Await("the interstitial", [&] { return driver->CanTap("AdClose"); });
    EXPECT_FALSE(SoundManager::Instance->musicSource->IsPlaying());
    EXPECT_EQ(Scenes::ActiveName(), "Gameplay");

    Do({"tap:AdClose"});
    driver->Await(
        "the music", [] { return SoundManager::Instance->musicSource->IsPlaying(); }, 1);
    driver->Await(
        "Home", [&] { return driver->CanTap("LibraryTab"); }, 3);
}

TEST_F(AdsInTheGameThreaded, AFingerOnTheAdBreakDoesNotReachThePen) {
    Launch({"home", "open:13563", "wait:45", "tap:BackHome", "tap:Yes"});
    // Waits for the break and not for the ad's close button, so that the presses fall in the time
    // before the ad.
    driver->Await("the ad break", [] { return Scenes::FindObject("AdBreak") != nullptr; });
    for (const Vec2 place : {Vec2(0.5f, 0.5f), Vec2(0.1f, 0.8f)}) {
        driver->Press(Screen::Size() * place);
        EXPECT_FALSE(Scenes::FindComponent<TouchController>()->IsHolding());
        driver->Release();
    }
}

TEST_F(AdsInTheGameThreaded, GameClosesCleanlyUnderAnAd) {
    Launch({"home", "open:13563", "wait:45", "tap:BackHome", "tap:Yes"});
    // The ad is left open: closing the game has to work with it on screen.
    driver->Await("the interstitial", [&] { return Scenes::FindObject("AdClose") != nullptr; });
    EXPECT_NO_THROW(driver->Close());
}

}  // namespace
}  // namespace huevella
