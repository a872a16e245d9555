/*
 * Runs the interstitial, rewarded and app-open controllers over simulated networks and checks when
 * an ad may show, what its caller hears and what goes to analytics. Start applies settings, builds
 * the services and lets ads load. Watch lets time pass and closes the ad that came up, and
 * TakeOutcomes empties the list of named outcomes. The clock drives the rules: a quiet stretch
 * after start-up, an interval between interstitials and the length of an absence.
 */
#include <utility>

#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/ScriptedNetworks.h"
#include "app/Registry.h"
#include "app/scenes/ServiceObjects.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "services/ads/ShowAOAController.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"
#include "shell/loading/LoadingCanvas.h"
#include "shell/popups/PopupNoInternet.h"
#include "support/ServicesTest.h"

namespace huevella {
namespace {

using namespace std::chrono_literals;
using QuorvaneFoundation::AdsMediationController;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The game's ad components over the stand-in networks.
class ShowRulesThreaded : public ServicesTest {
protected:
    /// Starts the services as the first scene does, and gives the ads time to load.
    void Start(const char* settings = "{}", double seconds = 46) {
        Settings::Overlay(nlohmann::json::parse(settings));
        RegisterScenesAndTemplates();
        Wire(CreateServiceObjects);
        SceneObject::Create().Add<LoadingCanvas>();
        AdsMediationController::Instance().InitAoa();
        AdsMediationController::Instance().InitInterstitial();
        RunSeconds(seconds);
    }

    Callback<> Note(std::string name) {
        return {Process(), [this, name] { outcomes.push_back(name); }};
    }

    ShowInterstitialController& Interstitial(const std::string& name) {
        auto& ad = SceneObject::Create().Add<ShowInterstitialController>();
        ad.SetPlacement(name);
        // Raised with or without an ad, so the outcome alone does not prove that one showed; Watch
        // and the analytics do.
        ad._onFinished.Add(Note(name));
        return ad;
    }

    ShowRewardedController& Rewarded() {
        auto& ad = SceneObject::Create().Add<ShowRewardedController>();
        ad.SetPlacement("pen");
        ad._onRewardedAdsStart.Add(Note("start"));
        ad._onRewardedAdsNotAvailable.Add(Note("not available"));
        ad._onRewardedAdsFailedToShow.Add(Note("failed"));
        ad._onRewardedAdsClosed.Add(Process(),
                                    [this](bool earned) { Note(earned ? "earned" : "skipped")(); });
        return ad;
    }

    /// Closes the ad that shows after that long. False when none does.
    bool Watch(double seconds = 1) {
        // For a rewarded ad this is also the watching time: 1 second ends in "skipped", 4 seconds
        // in "earned".
        RunSeconds(seconds);
        if (!Scenes::FindObject("AdClose")) return false;
        TapOn("AdClose");
        RunSeconds(0.5);
        return true;
    }

    void LeaveFor(Ticks absence) {
        Application::ReportBackground(true);
        // A frame runs in the background before the clock jumps, so the game notices the leaving
        // first and the whole absence counts.
        RunFrames();
        SkipAhead(absence);
        Application::ReportBackground(false);
    }

    std::vector<std::string> TakeOutcomes() { return std::exchange(outcomes, {}); }

private:
    std::vector<std::string> outcomes;
};

TEST_F(ShowRulesThreaded, InterstitialsKeepAwayFromStartUpAndFromEachOther) {
    Start("{}", 30);
    auto &undo = Interstitial("undo"), &next = Interstitial("next");
    // 30 seconds after the start is too early: the action goes on at once, and no analytics event
    // is sent. The 15.1 seconds below bring the time to 45.1, which is late enough.
    undo.Show();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("undo"));
    EXPECT_THAT(Analytics("will_show_interstitial"), IsEmpty());

    RunSeconds(15.1);
    undo.Show();
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    EXPECT_TRUE(Watch());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("undo"));
    EXPECT_THAT(Analytics("will_show_interstitial"),
                ElementsAre("has_ads=True network=test_network placement=undo has_internet=True"));
    EXPECT_THAT(Analytics("inter_show_success"),
                ElementsAre("ad_platform=ironSource placement=undo"));

    // With the half second that Watch runs after the closing, about 30.5 seconds have gone by and
    // the show is still refused; one second more is enough.
    SkipAhead(30s);
    next.Show();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("next")) << "exactly the interval is not enough";
    SkipAhead(1s);
    next.Show();
    EXPECT_TRUE(Watch());
}

TEST_F(ShowRulesThreaded, FailedInterstitialLetsTheActionRunAndStartsNoInterval) {
    Start(R"({"ads": {"failToShow": ["interstitial"], "loadSeconds": 2}})");
    auto& undo = Interstitial("undo");
    undo.Show();
    EXPECT_FALSE(Watch());
    // Only the one second of Watch has passed and a new ad takes two to load, hence has_ads=False.
    // That the event is sent at all shows that no interval holds the show back.
    undo.Show();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("undo", "undo"));
    EXPECT_THAT(Analytics("will_show_interstitial"),
                ElementsAre(StartsWith("has_ads=True"), StartsWith("has_ads=False")));
}

TEST_F(ShowRulesThreaded, ShowsWhileOneIsPendingEndAtOnceWithoutAnAd) {
    Start();
    auto &undo = Interstitial("undo"), &next = Interstitial("next");
    auto& pen = Rewarded();
    const auto tapEverything = [&] {
        undo.Show();
        next.Show();
        pen.Show();
    };

    undo.Show();
    // At 0.6 seconds the break covers the screen and the ad is not up yet; 0.2 seconds later the
    // break has gone. Shows in either phase end at once and leave the pending ad alone.
    RunSeconds(0.6);
    EXPECT_EQ(Ui::HitTest({5, 5}).object->Parent(), Scenes::FindObject("AdBreak"));
    EXPECT_FALSE(Scenes::FindObject("AdClose"));
    tapEverything();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("undo", "next", "not available"));
    RunSeconds(0.2);
    EXPECT_FALSE(Scenes::FindObject("AdBreak"));
    tapEverything();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("undo", "next", "not available"));
    EXPECT_TRUE(Watch());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("undo")) << "the ad's own outcome";

    pen.Show();
    tapEverything();
    EXPECT_TRUE(Watch(4));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("start", "undo", "next", "not available", "earned"));
    EXPECT_THAT(Analytics("will_show_interstitial"), ElementsAre(StartsWith("has_ads=True")));
}

TEST_F(ShowRulesThreaded, AdBreakNeverLeavesTheScreenBlocked) {
    Start();
    auto& destroyed = Interstitial("destroyed");
    destroyed.Show();
    // Takes the pending ad with it: no ad, no outcome and no break left behind. A controller that
    // is merely inactive, as below, still shows its ad and reports.
    destroyed.Object().Destroy();
    EXPECT_FALSE(Watch());
    EXPECT_FALSE(Scenes::FindObject("AdBreak"));

    auto& hidden = Interstitial("hidden");
    hidden.Show();
    hidden.Object().SetActive(false);
    EXPECT_TRUE(Watch());
    EXPECT_FALSE(Scenes::FindObject("AdBreak"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("hidden"));
}

TEST_F(ShowRulesThreaded, RewardedAdPaysOnlyForWatchingAndExplainsItselfOffline) {
    Start("{}", 1);
    auto& pen = Rewarded();
    pen.Show();
    EXPECT_TRUE(Watch(1));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("start", "skipped"));
    EXPECT_THAT(Analytics("rewarded_show_success"), IsEmpty());

    // A loaded ad does not help offline: has_ads=True is still reported, yet the player gets the
    // popup.
    Application::SetNetworkReachable(false);
    pen.Show();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("not available"));
    EXPECT_TRUE(Scenes::FindComponent<PopupNoInternet>());
    EXPECT_EQ(Analytics("will_show_rewarded").back(),
              "has_ads=True network=test_network placement=pen has_internet=False pic_id=0");
}

TEST_F(ShowRulesThreaded, RewardedAdThatIsMissingOrFailsSaysWhich) {
    // After one second the ad that takes two is still loading, so it is "not available"; two
    // seconds later it is there, starts and fails.
    Start(R"({"ads": {"failToShow": ["rewarded"], "loadSeconds": 2}})", 1);
    auto& pen = Rewarded();
    pen.Show();
    RunSeconds(2);
    pen.Show();
    EXPECT_FALSE(Watch());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("not available", "start", "failed"));
}

TEST_F(ShowRulesThreaded, AppOpenAdGreetsOnlyAPlayerWhoWasReallyAway) {
    Start();
    LeaveFor(8s);
    EXPECT_FALSE(Watch());
    LeaveFor(12s);
    EXPECT_TRUE(Watch());

    Rewarded().Show();
    // 20 seconds exceed the 12 that brought an app-open ad above, but time spent in an ad does not
    // count as an absence.
    EXPECT_TRUE(Watch(20));
    EXPECT_FALSE(Watch()) << "the absence was another ad";
    EXPECT_THAT(Analytics("will_show_aoa"),
                ElementsAre("has_ads=True network=admob placement=resume has_internet=True"));
}

TEST_F(ShowRulesThreaded, ComingBackIntoAnAdBreakShowsTheInterstitialAlone) {
    Start();
    Interstitial("undo").Show();
    // Long enough for an app-open ad on its own, but the pending interstitial goes first.
    LeaveFor(12s);
    EXPECT_TRUE(Watch());
    EXPECT_THAT(Analytics("will_show_aoa"), IsEmpty());
    EXPECT_EQ(Analytics("inter_show_success").size(), 1u);
}

TEST_F(ShowRulesThreaded, AppOpenAdThatIsWatchedLongAsksForNoOtherAndReportsToItsOwnCaller) {
    Start("{}", 2);
    auto& atStart = SceneObject::Create().Add<ShowAOAController>();
    atStart._onAdClosed.Add(Note("go on"));
    atStart.ShowIfAvailable();
    EXPECT_TRUE(Watch(20));
    EXPECT_FALSE(Watch());
    EXPECT_THAT(TakeOutcomes(), ElementsAre("go on"));
    EXPECT_EQ(Analytics("will_show_aoa").size(), 1u);

    Rewarded().Show();
    EXPECT_TRUE(Watch());
    atStart.ShowIfAvailable();
    // Only the last outcome is compared, because the rewarded ad left its own before it. The
    // caller goes on at once, and the event count stays at one.
    EXPECT_EQ(TakeOutcomes().back(), "go on") << "too soon after another ad";
    EXPECT_EQ(Analytics("will_show_aoa").size(), 1u);
}

TEST_F(ShowRulesThreaded, AppOpenAdThatReportsItsClosingBeforeTheResumeAsksForNoOther) {
    // Installed before Start so that the services load from it. The test itself fills the loads
    // and raises the closing, which fixes the order of events.
    auto& admob = platform::MobileAds::Install<platform::ScriptedMobileAds>();
    Start("{}", 2);
    admob.finishInitializing();
    const auto first = admob.Fill();
    LeaveFor(12s);
    RunFrames();
    ASSERT_EQ(first->shows, 1);

    // The closing is reported while the game is still covered, and the resume follows it. The
    // second ad is filled in between, so it is ready and only the rule holds it back.
    Application::ReportCover(true);
    RunSeconds(20);
    first->OnAdFullScreenContentClosed.Raise();
    const auto second = admob.Fill();
    Application::ReportCover(false);
    RunFrames();
    EXPECT_EQ(second->shows, 0);
}

}  // namespace
}  // namespace huevella
