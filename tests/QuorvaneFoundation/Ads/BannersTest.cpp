/*
 * Checks which banner is on screen, at which edge and from which network. Screens push and pop
 * wishes on the mediation controller, and the fake networks answer with loads and failures. The
 * tests then read the AdMob view or the calls that IronSource received. Time is simulated, so
 * refresh intervals, waits and calendar days pass at once.
 */
#include "QuorvaneFoundation/Ads/Impl/BaseShowHideBannerController.h"
#include "QuorvaneFoundation/Ads/Impl/BaseShowHideMrecController.h"
#include "QuorvaneFoundation/AdsTest.h"

namespace QuorvaneFoundation {
namespace {

using enum BannerPosition;

// Shortcuts for the tests below. Each Open makes a new screen with a wish of its own, so two calls
// leave two entries even at the same position. The network events go through Send, which raises
// them away from the main thread; where their effect is needed there, frames have to run, as Fail
// does.
class BannersThreaded : public AdsTest {
protected:
    static SceneObject& Open(BannerPosition position, bool show = true, bool collapsible = false) {
        SceneObject& screen = SceneObject::Create();
        AdsMediationController::Instance().PushBannerAppearance(screen, position, show, true,
                                                                collapsible);
        return screen;
    }

    static void Close(SceneObject& screen, bool shouldShow = true) {
        AdsMediationController::Instance().PopBannerAppearance(screen, shouldShow);
    }

    /// "top", "bottom" or "none".
    std::string AdmobBanner() const {
        // A view that has not been made yet counts as hidden. Any place other than Bottom is told
        // as "top".
        if (!admob.view || !admob.view->isVisible) return "none";
        return admob.view->position.place == AdPosition::Bottom ? "bottom" : "top";
    }

    void ShowAdmobBanner() {
        Send(admob.view->OnBannerAdLoaded);
        Send(admob.view->OnAdImpressionRecorded);
    }

    void Fail(const Event<>& loadFailed) {
        Send(loadFailed);
        RunFrames();
    }
};

TEST_F(BannersThreaded, TheLatestWishDecides) {
    auto& ads = StartSdk();
    SceneObject& home = Open(Bottom);
    SceneObject& shop = Open(Top);
    SceneObject& popup = Open(Top, false);
    EXPECT_EQ(AdmobBanner(), "none");
    Close(popup);
    EXPECT_EQ(AdmobBanner(), "top");

    // Home now has two entries, below and above that of the shop. Closing it once takes the upper
    // one, so the shop decides again.
    ads.PushBannerAppearance(home, Bottom, false, true, false);
    Close(home);
    EXPECT_EQ(AdmobBanner(), "top") << "only the later of its two entries goes";
    Close(popup, false);
    EXPECT_EQ(AdmobBanner(), "none") << "a pop without an entry still forbids banners";
    // The ban of the pop above lasts only until the next change: with the shop gone, the first
    // entry of home is back in force.
    Close(shop);
    EXPECT_EQ(AdmobBanner(), "bottom");
    ads.ClearBannerAppearance();
    EXPECT_EQ(AdmobBanner(), "none");
}

TEST_F(BannersThreaded, HeightIsAnnouncedOnTheMainThreadAndOnlyWhenItChanges) {
    auto& ads = StartSdk();
    ads.OnBannerHeightChanged.Add(Outcome("changed"));
    // Before a banner has loaded the height is an estimate: 50 dp at 220 dpi are 68.75 pixels.
    EXPECT_FLOAT_EQ(ads.BannerHeightInPixels(), 220 * 50 / 160.0f);
    Open(Bottom);
    Send(admob.view->OnBannerAdLoaded);
    // The second load has the same height of 90 pixels, so it must not be announced again.
    Send(admob.view->OnBannerAdLoaded);
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("changed"));
    EXPECT_EQ(ads.BannerHeightInPixels(), 90);
}

TEST_F(BannersThreaded, EachNetworkFallsBackToTheOtherUnlessOffline) {
    StartSdk();
    Open(Bottom);
    admob.Take();

    // Offline, the other network would fail as well, so it isn't asked.
    Application::SetNetworkReachable(false);
    Fail(admob.view->OnBannerAdLoadFailed);
    EXPECT_THAT(ironSource.Take(), IsEmpty());

    Application::SetNetworkReachable(true);
    Fail(admob.view->OnBannerAdLoadFailed);
    EXPECT_EQ(AdmobBanner(), "none");
    EXPECT_THAT(ironSource.Take(), ElementsAre("init banner", "load bottom"));

    Fail(ironSource.banner.onAdLoadFailedEvent);
    EXPECT_THAT(ironSource.Take(), ElementsAre("destroy"));
    // Now both networks have failed in turn, so AdMob is asked again only after a wait.
    EXPECT_EQ(SecondsUntilCall(admob), 2) << "neither network has a banner";
    EXPECT_EQ(AdmobBanner(), "bottom");

    Open(Bottom, false);
    Fail(admob.view->OnBannerAdLoadFailed);
    EXPECT_THAT(ironSource.Take(), IsEmpty()) << "no banner is wanted any more";
}

TEST_F(BannersThreaded, WithoutFillTheNetworksTakeTurnsEverMoreSlowlyUntilOneFills) {
    StartSdk();
    Open(Bottom);
    admob.Take();
    Fail(admob.view->OnBannerAdLoadFailed);
    EXPECT_THAT(ironSource.Take(), ElementsAre("init banner", "load bottom")) << "at once";

    // Points to the network that is due next, so the one that fails in each round is the other.
    CallLog* asked = &admob;
    for (const int seconds : {2, 4, 8, 16, 32, 32}) {
        Fail(asked == &admob ? ironSource.banner.onAdLoadFailedEvent
                             : admob.view->OnBannerAdLoadFailed);
        // Drops the destroy and similar calls, which would otherwise be taken for the awaited
        // request.
        ironSource.Take();
        EXPECT_EQ(SecondsUntilCall(*asked), seconds);
        asked = asked == &admob ? static_cast<CallLog*>(&ironSource) : &admob;
    }

    // After six rounds IronSource was the last to be asked, so it is the one that fills here.
    Send(ironSource.banner.onAdLoadedEvent);
    Fail(ironSource.banner.onAdLoadFailedEvent);
    EXPECT_THAT(admob.Take(), ElementsAre("load bottom"))
        << "once a banner has filled, the other network is asked at once again";
}

TEST_F(BannersThreaded, TheMainNetworksBannerIsOnlyAStopGap) {
    StartSdk();
    Open(Bottom);
    // Brings the IronSource banner on screen and drops the calls this took, so that each part
    // below starts from the same state.
    const auto fallBack = [&] {
        Fail(admob.view->OnBannerAdLoadFailed);
        Send(ironSource.banner.onAdLoadedEvent);
        ironSource.Take();
    };

    fallBack();
    // After six seconds a new wish still shows the IronSource banner. One second later the next
    // wish gives it up and AdMob returns.
    SkipAhead(6s);
    Open(Bottom);
    EXPECT_THAT(ironSource.Take(), ElementsAre("display"));
    SkipAhead(1s);
    Open(Bottom);
    EXPECT_THAT(ironSource.Take(), ElementsAre("destroy"));
    EXPECT_EQ(AdmobBanner(), "bottom");

    fallBack();
    // Hiding the banner ends the stopgap at once, without the wait of the part above.
    Close(Open(Bottom, false));
    EXPECT_THAT(ironSource.Take(), ElementsAre("hide", "destroy"));
    EXPECT_EQ(AdmobBanner(), "bottom");

    fallBack();
    Open(Top);
    SkipAhead(7s);
    Open(Top);
    // A move destroys the banner and loads it anew some frames later. These frames would bring
    // that load to light if it were still due.
    RunFrames(3);
    EXPECT_THAT(ironSource.Take(), ElementsAre("destroy", "destroy"))
        << "the move to the top was dropped with the banner";
    EXPECT_EQ(AdmobBanner(), "top");
}

TEST_F(BannersThreaded, WithoutCollapsibleBannersTheMainNetworkServesAlone) {
    Settings::Overlay({{"QuorvaneAppSettings", {{"AdaptiveBannerEnabled", true}}}});
    auto& ads = StartSdk({{"collapsible_banner_enabled", false}});
    Open(Top);
    // Its failure must not lead to AdMob, which gets no call in this whole test.
    Fail(ironSource.banner.onAdLoadFailedEvent);
    EXPECT_THAT(ironSource.Take(), ElementsAre("init banner", "load top"));

    // Moves to the bottom and straight back. Each move destroys the banner, but only the final
    // position is loaded.
    Close(Open(Bottom));
    RunFrames(3);
    EXPECT_THAT(ironSource.Take(), ElementsAre("destroy", "destroy", "load top"));

    ads.ClearBannerAppearance();
    Send(ironSource.banner.onAdLoadedEvent);
    RunFrames();
    // One hide comes from the clearing, the other from the banner that loaded although nobody
    // wanted it any more.
    EXPECT_THAT(ironSource.Take(), ElementsAre("hide", "hide")) << "it arrived after the hide";
    EXPECT_EQ(ads.BannerHeightInPixels(), 80 * 220 / 160);
    EXPECT_THAT(admob.Take(), IsEmpty());
}

TEST_F(BannersThreaded, OneCollapsibleBannerIsAskedForPerIntervalAndNeverAtFirst) {
    StartSdk();
    const auto requestsAfter = [&](Ticks pause, BannerPosition position) {
        SkipAhead(pause);
        Open(position, true, true);
        return admob.Take();
    };
    EXPECT_THAT(requestsAfter(0s, Bottom), ElementsAre("load bottom"));
    // 120 seconds after the first request the interval is not yet over, at 121 it is.
    EXPECT_THAT(requestsAfter(120s, Bottom), IsEmpty());
    EXPECT_THAT(requestsAfter(1s, Bottom), ElementsAre("load bottom collapsible=bottom"));
    // The new position needs a request of its own, but a collapsible banner was asked for a second
    // ago, so this one is plain. Center is served at the top.
    EXPECT_THAT(requestsAfter(1s, Center), ElementsAre("load top"));

    SkipAhead(200s);
    Send(admob.view->OnBannerAdLoaded);
    // The interval has long passed, but a banner that loaded five seconds ago is left alone. At
    // six seconds it may be replaced.
    EXPECT_THAT(requestsAfter(5s, Center), IsEmpty()) << "the last one has only just loaded";
    EXPECT_THAT(requestsAfter(1s, Center), ElementsAre("load top collapsible=top"));
}

TEST_F(BannersThreaded, RefreshRestsWhileTheAppIsAwayOrTheBannerHidden) {
    StartSdk();
    Open(Bottom, true, true);
    admob.Take();
    ShowAdmobBanner();
    // The refresh is due 60 seconds after the banner was shown, so these two steps look just
    // before and just after it.
    RunSeconds(59.9);
    EXPECT_THAT(admob.Take(), IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(admob.Take(), ElementsAre("load bottom"));

    // Time away counts towards the 60 seconds, but no request is made meanwhile. After 45 seconds
    // away 15 remain; after 70 the refresh is overdue and comes within a second of the return.
    for (const auto& [secondsAway, secondsToRefresh] : {std::pair(45, 15), std::pair(70, 1)}) {
        ShowAdmobBanner();
        Application::ReportBackground(true);
        // Lets the time away pass and checks its silence in one step: -1 means that no call came.
        EXPECT_EQ(SecondsUntilCall(admob, secondsAway), -1);
        Application::ReportBackground(false);
        EXPECT_EQ(SecondsUntilCall(admob), secondsToRefresh);
    }

    ShowAdmobBanner();
    Open(Bottom, false);
    EXPECT_EQ(SecondsUntilCall(admob), -1);
}

TEST_F(BannersThreaded, RefreshExpandsTheBannerWhenConfiguredTo) {
    StartSdk({{"collapsible_banner_expand_on_refresh_enabled", true},
              {"collapsible_banner_auto_refresh_interval", 5}});
    // The setting expands only a banner that was opened as collapsible. The other one is refreshed
    // plainly after the same 5 seconds.
    for (const bool collapsible : {true, false}) {
        Open(Bottom, true, collapsible);
        admob.Take();
        ShowAdmobBanner();
        RunSeconds(6);
        EXPECT_THAT(admob.Take(),
                    ElementsAre(collapsible ? "load bottom collapsible=bottom" : "load bottom"));
    }
}

// The least that the base class needs: a controller that wants its banner at all times.
struct ScreenBanner : BaseShowHideBannerController {
    bool ShouldShowBanner() const override { return true; }
};

TEST_F(BannersThreaded, BannerTakesThePlaceOfAnMrecThatIsSwitchedOff) {
    SceneObject& screen = SceneObject::Create();
    // The screen stays inactive until the fields are set, so that its components find them filled
    // in when they are enabled.
    screen.SetActive(false);
    screen.Add<InternalHideMrecController>()._showOnEnabled = true;
    screen.Add<ScreenBanner>()._position = Bottom;
    screen.SetActive(true);
    EXPECT_EQ(AdmobBanner(), "none");
    screen.SetActive(false);

    // With the mrec switched off by the remote settings, the same screen gets its banner the next
    // time it is enabled.
    StartFirebase({{"mrec_enabled", false}});
    screen.SetActive(true);
    EXPECT_EQ(AdmobBanner(), "bottom");
    screen.Destroy();
    RunFrames();
    EXPECT_EQ(AdmobBanner(), "none");
}

TEST_F(BannersThreaded, BannersBecomeCollapsibleOnTheConfiguredCalendarDay) {
    StartSdk({{"enable_collapsible_banner_from_day", 2}});
    auto& banner = SceneObject::Create().Add<ScreenBanner>();
    banner._showCollapsible = true;
    // The change comes between 35 and 36 hours, so calendar days count. Two full spans of 24 hours
    // would take until hour 48.
    SkipAhead(35h);
    EXPECT_FALSE(banner.ShowCollapsible());
    SkipAhead(1h);
    EXPECT_TRUE(banner.ShowCollapsible());
}

}  // namespace
}  // namespace QuorvaneFoundation
