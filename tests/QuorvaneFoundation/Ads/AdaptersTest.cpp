#include <utility>

#include "QuorvaneFoundation/Ads/AdmobAdsMediation.h"
#include "QuorvaneFoundation/Ads/DummyAdsMediation.h"
#include "QuorvaneFoundation/Ads/FirebaseAdsRevenueLogger.h"
#include "QuorvaneFoundation/Ads/IronSourceAdsMediation.h"
#include "QuorvaneFoundation/AdsTest.h"
#include "engine/runtime/Screen.h"

namespace QuorvaneFoundation {
namespace {

using AdaptersThreaded = AdsTest;
using Admob = AdmobAdsMediation;

TEST_F(AdaptersThreaded, EachAdmobFormatLoadsShowsEarnsAndEndsUnderItsOwnNames) {
    StartFirebase();
    Admob adapter;
    adapter.Init();
    admob.finishInitializing();
    // These outcomes are named exactly as the formats in the table below, because the loop counts
    // them by ad.format.
    adapter.OnRewardedSuccess.Add(Outcome("rewarded"));
    adapter.OnRewardedInterstitialSuccess.Add(Outcome("rewarded_interstitial"));

    // One row for each format. The events are references into the adapter, so the listeners added
    // in the loop are attached to the adapter itself.
    const struct {
        std::string format, adUnit, showEvent;
        void (Admob::*load)();
        bool (Admob::*isAvailable)() const;
        void (Admob::*show)(const std::string&);
        Event<>&loadFailed, &closed, &displayFailed;
    } formats[] = {
        {"interstitial", "interstitial", "inter_show_success", &Admob::LoadInterstitial,
         &Admob::IsInterstitialAvailable, &Admob::ShowInterstitial,
         adapter.OnInterstitialLoadFailed, adapter.OnInterstitialClosed,
         adapter.OnInterstitialDisplayFailed},
        {"rewarded", "rewarded", "rewarded_show_success", &Admob::LoadRewardedAds,
         &Admob::IsRewardedAdsAvailable, &Admob::ShowRewardedAds, adapter.OnRewardedLoadFailed,
         adapter.OnRewardedClosed, adapter.OnRewardedDisplayFailed},
        {"rewarded_interstitial", "rewarded-interstitial", "rewarded_inter_show_success",
         &Admob::LoadRewardedInterstitial, &Admob::IsRewardedInterstitialAvailable,
         &Admob::ShowRewardedInterstitial, adapter.OnRewardedInterstitialLoadFailed,
         adapter.OnRewardedInterstitialClosed, adapter.OnRewardedInterstitialDisplayFailed},
        {"app_open", "app-open", "aoa_show_success", &Admob::LoadAoa, &Admob::IsAoaAvailable,
         &Admob::ShowAoa, adapter.OnAoaLoadFailed, adapter.OnAoaClosed, adapter.OnAoaDisplayFailed},
    };
    for (const auto& ad : formats) {
        SCOPED_TRACE(ad.format);
        ad.loadFailed.Add(Outcome("no fill"));
        ad.closed.Add(Outcome("closed"));
        ad.displayFailed.Add(Outcome("failed"));

        (adapter.*ad.load)();
        EXPECT_THAT(admob.Take(), ElementsAre("load built-in/" + ad.adUnit));
        // A null answer is a load without an ad and must raise the load failure.
        admob.answer(nullptr);
        // This ad does arrive but fails on display, which uses it up: nothing may be available
        // afterwards.
        admob.Fill()->OnAdFullScreenContentFailed.Raise();
        EXPECT_FALSE((adapter.*ad.isAvailable)());

        const auto shown = admob.Fill();
        EXPECT_TRUE((adapter.*ad.isAvailable)());
        (adapter.*ad.show)("here");
        shown->OnAdImpressionRecorded.Raise();
        // Paid values come in millionths of the currency, so 2500 is reported as 0.0025.
        shown->OnAdPaid.Raise({2500, "EUR"});
        shown->OnAdFullScreenContentClosed.Raise();
        EXPECT_TRUE(shown->shows == 1 && shown->isDestroyed);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("no fill", "failed", "closed"));

        // The reward is given only after the ad was closed and destroyed, and must still reach the
        // listener.
        shown->reward();
        // The comparison is with a bool: the two rewarded formats must have recorded their name
        // once, the other two not at all.
        EXPECT_EQ(std::ranges::count(std::exchange(outcomes, {}), ad.format),
                  ad.format.starts_with("rewarded"));
        EXPECT_THAT(Analytics(ad.showEvent), ElementsAre("ad_platform=admob placement=here"));
        // Impressions of the earlier formats are still in the list, so the last one is taken.
        EXPECT_EQ(Analytics("ad_impression").back(),
                  "ad_platform=Admob ad_format=" + ad.format +
                      " value=0.0025 currency=EUR placement=here");
    }
    // Checked after the loop because the entries add up, one for each of the four formats.
    EXPECT_THAT(
        Attribution("ad_revenue"),
        testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith(
                                               "source=admob_sdk revenue=0.0025 currency=EUR"))));
}

TEST_F(AdaptersThreaded, AdmobMrecIsPlacedByItsPositionAndEarnsAsABanner) {
    StartFirebase();
    Screen::SetFormat({1080, 2400, 480});
    Admob adapter;
    // A medium rectangle is 250 dp high, and at 480 dpi one dp is 3 pixels, which gives 750.
    EXPECT_EQ(adapter.MrecHeightInPixels(), 750);

    adapter.ShowMrec(BannerPosition::CenterLeft);
    adapter.HideMrec();
    adapter.ShowMrec(BannerPosition::CenterLeft);
    // Showing, hiding and showing again at the same place costs a single network call, so the view
    // is used again.
    EXPECT_EQ(admob.Take().size(), 1u);
    EXPECT_EQ(admob.view->position, (AdPosition{AdPosition::Custom, -270, 1200}));

    adapter.ShowMrec(BannerPosition::BottomRight);
    // A corner that the network knows by name is passed on as such, without the custom coordinates
    // that CenterLeft needed.
    EXPECT_TRUE(admob.view->isVisible && admob.view->position.place == AdPosition::BottomRight);
    Send(admob.view->OnAdImpressionRecorded);
    admob.view->OnAdPaid.Raise({1'234'567, "USD"});
    // The show event names the mrec, but the revenue is booked under the format banner and the
    // placement default_banner. A change that unites the two names breaks this.
    EXPECT_THAT(Analytics(),
                ElementsAre("mrec_show_success ad_platform=admob placement=default_mrec",
                            "ad_impression ad_platform=Admob ad_format=banner value=1.234567 "
                            "currency=USD placement=default_banner"));
}

TEST_F(AdaptersThreaded, NativeAdRevenueIsReportedWithoutAPlacement) {
    StartFirebase();
    FirebaseAdsRevenueLogger::LogAdmobRevenue({800, "GBP"}, "native", std::nullopt);
    // Attribution keeps the placement key with an empty value, while the analytics entry leaves
    // the key out altogether.
    EXPECT_THAT(Attribution(), ElementsAre("ad_revenue source=admob_sdk revenue=0.0008 "
                                           "currency=GBP network= unit= placement="));
    EXPECT_THAT(Analytics(),
                ElementsAre("ad_impression ad_platform=Admob ad_format=native value=0.0008 "
                            "currency=GBP"));
}

TEST_F(AdaptersThreaded, DummyNetworkHasNoAdsAndRefusesAnAppOpenShow) {
    DummyAdsMediation dummy;
    dummy.LoadInterstitial();
    EXPECT_FALSE(dummy.IsInterstitialAvailable());
    EXPECT_EQ(dummy.LoadedInterstitialNetworkName(), "none");
    // Loading is silently accepted and finds nothing, but showing an app-open ad here counts as a
    // mistake of the caller and throws.
    EXPECT_THROW(dummy.ShowAoa("start"), std::logic_error);
}

TEST_F(AdaptersThreaded, IronSourceIsToldTheKeptConsentFirstAndNothingBeforeAnAnswer) {
    using Told = std::vector<std::string>;
    // An unanswered question must not be passed on as a refusal, so the first case expects the
    // init alone. In the other two the consent has to come before the init.
    for (const auto& [answer, told] : {std::pair<std::optional<bool>, Told>{{}, {"init"}},
                                       {false, {"no consent", "init"}},
                                       {true, {"consent", "init"}}}) {
        consent.answer = answer;
        IronSourceAdsMediation adapter;
        adapter.Init();
        EXPECT_EQ(ironSource.Take(), told);
    }
}

TEST_F(AdaptersThreaded, IronSourceHoldsEarlyLoadsAndHearsOfPauses) {
    // The controller is used before the SDK has reported that it is ready, so the load has to be
    // held back: only the init may show up at first.
    AdsMediationController::Instance().LoadInterstitial();
    RunFrames();
    EXPECT_THAT(ironSource.Take(), ElementsAre("init"));

    Send(ironSource.onSdkInitializationCompletedEvent);
    for (const bool away : {true, false}) {
        Application::ReportBackground(away);
        RunFrames();
    }
    // The held load goes out first, once the SDK is ready, and each change of the background state
    // follows as one call.
    EXPECT_THAT(ironSource.Take(), ElementsAre("load interstitial", "pause", "resume"));
}

TEST_F(AdaptersThreaded, IronSourceImpressionsReachBothSinksAndNameTheirKind) {
    StartSdk();
    OnNetworkThread([&] {
        // An impression without a placement is counted as a plain banner.
        ironSource.onImpressionDataReadyEvent.Raise({0.5, "Banner", "", "net", "one"});
        // The missing revenue must come out as 0.0 and not suppress the entry. The placement
        // home_mrec goes with an mrec show event, although the format says banner.
        ironSource.onImpressionDataReadyEvent.Raise({{}, "banner", "home_mrec", "net", "two"});
        // An interstitial adds its revenue only. It has no show event here, which is why a single
        // entry follows in each sink.
        ironSource.onImpressionDataReadyEvent.Raise({2, "interstitial", "undo", "net", "three"});
    });
    EXPECT_THAT(Analytics(),
                ElementsAre("banner_show_success ad_platform=ironSource placement=default_banner",
                            "ad_impression ad_platform=ironSource ad_source=net ad_unit_name=one "
                            "ad_format=Banner currency=USD value=0.5 placement=",
                            "mrec_show_success ad_platform=ironSource placement=default_mrec",
                            "ad_impression ad_platform=ironSource ad_source=net ad_unit_name=two "
                            "ad_format=banner currency=USD value=0.0 placement=home_mrec",
                            testing::StartsWith("ad_impression")));
    // Each banner or mrec puts its own token ahead of its revenue entry, so three impressions make
    // five entries.
    EXPECT_THAT(Attribution(), ElementsAre("okbann",
                                           "ad_revenue source=ironsource_sdk revenue=0.5 "
                                           "currency=USD network=net unit=Banner placement=",
                                           "okmrec", testing::HasSubstr("revenue=0.0"),
                                           testing::HasSubstr("revenue=2.0")));
}

}  // namespace
}  // namespace QuorvaneFoundation
