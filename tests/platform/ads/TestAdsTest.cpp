/*
 * Drives the ad, rewarded-video and consent interfaces of the platform layer and judges them by
 * what they report, what is on screen and which taps reach the game. The tests hook named notices
 * onto events, then tap, wait or change settings. Notices come in on other threads and gather in
 * one list under a mutex. Heard empties that list, so an expectation covers only what came since
 * the previous one.
 */
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/async/Signal.h"
#include "engine/io/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/IronSource.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/NativeAds.h"
#include "support/ServicesTest.h"

namespace huevella::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TestAdsThreaded : public ServicesTest {
protected:
    // The name is captured by value because the callback outlives this call. Every notice checks
    // that it runs off the main thread, which is why the list needs the mutex.
    Callback<> Notice(std::string name) {
        return {Process(), [this, name] {
                    EXPECT_FALSE(IsMainThread()) << name;
                    std::scoped_lock lock(mutex);
                    notices.push_back(name);
                }};
    }

    /// Those that have come since it was last asked, with a few frames for them to arrive.
    std::vector<std::string> Heard() {
        RunFrames(3);
        // Waits before taking the lock: a notice still on its way needs the same mutex, so waiting
        // with it held would stall.
        OutstandingWork::WaitForAll(5);
        std::scoped_lock lock(mutex);
        return std::exchange(notices, {});
    }

    // Turns the load's callback into a return value by running frames until the answer is in; null
    // means that there was no ad. The events are hooked before the caller can call Show, so no
    // notice of the showing is missed.
    std::shared_ptr<FullScreenAd> Load(AdFormat format) {
        const Signal<std::shared_ptr<FullScreenAd>> answer;
        MobileAds::Instance().Load(
            format, "unit", {},
            {Process(), [answer](std::shared_ptr<FullScreenAd> ad) { answer.Complete(ad); }});
        EXPECT_TRUE(RunUntil([&] { return answer.IsDone(); }));
        const auto ad = answer.Result();
        if (!ad) return nullptr;
        ad->OnAdImpressionRecorded.Add(Notice("impression"));
        ad->OnAdPaid.Add(Process(), Notice("paid"));
        ad->OnAdFullScreenContentFailed.Add(Notice("failed"));
        ad->OnAdFullScreenContentClosed.Add(Notice("closed"));
        return ad;
    }

    /// A button of the game's that covers the screen, and counts its taps.
    void CoverScreenWithButton() {
        Canvas::Create("Game", 100)
            .Area()
            .CreateChild()
            .Add<Button>()
            .onClick.Add(Process(), [this] { ++gameTaps; });
    }

    int gameTaps = 0;

private:
    std::mutex mutex;
    std::vector<std::string> notices;
};

TEST_F(TestAdsThreaded, FullScreenAdPausesTheGameAndTakesItsInputUntilClosed) {
    CoverScreenWithButton();
    Load(AdFormat::Interstitial)->Show({});
    EXPECT_THAT(Heard(), ElementsAre("impression", "paid"));
    EXPECT_TRUE(Application::IsPaused() && !Application::HasFocus());

    // Loading works while another ad shows; only the showing is refused. The first ad stays open,
    // so the single "closed" below is its own.
    Load(AdFormat::AppOpen)->Show({});
    EXPECT_THAT(Heard(), ElementsAre("failed")) << "the screen is taken";

    Tap({100, 100});
    TapOn("AdClose");
    EXPECT_THAT(Heard(), ElementsAre("closed"));
    EXPECT_TRUE(!Application::IsPaused() && Application::HasFocus());
    EXPECT_EQ(gameTaps, 0);
}

TEST_F(TestAdsThreaded, RewardTakesThreeSecondsOfWatching) {
    Load(AdFormat::Rewarded)->Show(Notice("reward"));
    RunSeconds(2.5);
    // 2.5 seconds watched plus 5 in the background would exceed three if time away counted. It
    // does not, so Back closes the ad without a "reward".
    Application::ReportBackground(true);
    RunSeconds(5);
    Application::ReportBackground(false);
    TapKey(Key::Back);
    EXPECT_THAT(Heard(), ElementsAre("impression", "paid", "closed"));

    Load(AdFormat::Rewarded)->Show(Notice("reward"));
    RunSeconds(3.2);
    EXPECT_FALSE(Scenes::FindObject("AdCountdown"));
    TapOn("AdClose");
    EXPECT_THAT(Heard(), ElementsAre("impression", "paid", "reward", "closed"));
}

TEST_F(TestAdsThreaded, SettingsAndTheNetworkDecideWhatLoadsAndShows) {
    // A format under "noFill" loads as null, while the app-open ad under "failToShow" loads and
    // fails at Show without pausing the game. For the native ad the failure arrives as a null ad
    // from the load.
    Settings::Overlay(
        R"({"ads": {"noFill": ["rewarded"], "failToShow": ["app_open", "native"]}})"_json);
    EXPECT_FALSE(Load(AdFormat::Rewarded));
    Load(AdFormat::AppOpen)->Show({});
    EXPECT_THAT(Heard(), ElementsAre("failed"));
    EXPECT_FALSE(Application::IsPaused());

    const auto onNative = [this](std::shared_ptr<NativeAd> ad) { Notice(ad ? "ad" : "none")(); };
    NativeAds::Instance().Load("unit", {Process(), onNative});
    RunSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("none"));

    Application::SetNetworkReachable(false);
    EXPECT_FALSE(Load(AdFormat::Interstitial));
}

TEST_F(TestAdsThreaded, BannerCountsOneImpressionOnceItIsSeenAndCollapsesOnATap) {
    const auto view =
        MobileAds::Instance().CreateBannerView("unit", AdSize::Banner, {AdPosition::Bottom});
    view->OnBannerAdLoaded.Add(Notice("loaded"));
    view->OnAdImpressionRecorded.Add(Notice("impression"));
    view->LoadAd({{{"collapsible", "bottom"}}});
    // Hidden before the load ends: the banner still loads, but counts no impression until it is
    // shown.
    view->Hide();
    RunSeconds(1);
    EXPECT_THAT(Heard(), ElementsAre("loaded"));
    EXPECT_FALSE(Scenes::FindObject("BannerAd"));

    view->Show();
    view->Show();
    EXPECT_THAT(Heard(), ElementsAre("impression"));
    const Rect strip = UiRect::Of(*Scenes::FindObject("Strip")).ScreenBox();
    EXPECT_NEAR(strip.max.y, view->HeightInPixels(), 0.01);

    TapOn("AdCollapse");
    EXPECT_FALSE(Scenes::FindObject("Expanded"));
    view->Destroy();
    RunFrames();
    EXPECT_FALSE(Scenes::FindObject("BannerAd"));
}

TEST_F(TestAdsThreaded, RewardedVideosComeBackWithTheNetwork) {
    IronSource& network = IronSource::Instance();
    network.rewardedVideo.onAdShowFailedEvent.Add(Notice("failed"));
    // Initialized offline, so there is no video to show. Once the network is back, one becomes
    // available without a second init.
    Application::SetNetworkReachable(false);
    network.init("key", {IronSourceAdUnits::REWARDED_VIDEO});
    RunSeconds(2);
    network.showRewardedVideo("pen");
    EXPECT_THAT(Heard(), ElementsAre("failed"));

    Application::SetNetworkReachable(true);
    EXPECT_TRUE(RunUntil([&] { return network.isRewardedVideoAvailable(); }));
}

TEST_F(TestAdsThreaded, ConsentFormBlocksTheGameUntilItIsAnsweredAndKeepsEitherAnswer) {
    CoverScreenWithButton();
    ConsentPlatform& platform = ConsentPlatform::Instance();
    EXPECT_EQ(platform.Answer(), std::nullopt);
    for (const auto& [button, agreed] :
         {std::pair("ConsentDecline", false), {"ConsentAccept", true}}) {
        platform.LoadAndShowConsentFormIfRequired({Process(), Notice("answered")});
        EXPECT_THAT(Heard(), IsEmpty());
        Tap({20, 20});
        TapOn(button);
        EXPECT_THAT(Heard(), ElementsAre("answered"));
        EXPECT_EQ(platform.Answer(), agreed);
    }
    // The same tap counts once the form has gone, which proves that the button was live and that
    // the form held back the two earlier taps.
    Tap({20, 20});
    EXPECT_EQ(gameTaps, 1);
}

}  // namespace
}  // namespace huevella::platform
