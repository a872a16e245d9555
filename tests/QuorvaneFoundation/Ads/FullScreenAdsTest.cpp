/*
 * Follows full-screen ads from the first load to the one outcome that each show owes its caller,
 * and the consent dialogue that goes with them. A show is started on the controller, the fake
 * network raises its notices, often from another thread, and frames carry the result to the
 * callback. Outcome records the name of that callback with its argument, so a missing, doubled or
 * misdirected answer shows up in the list. Simulated time drives the retries, the watchdog and the
 * timeout of a show.
 */
#include <utility>

#include "QuorvaneFoundation/AdsTest.h"
#include "QuorvaneFoundation/Data/QVNData.h"

namespace QuorvaneFoundation {
namespace {

using FullScreenAdsThreaded = AdsTest;

TEST_F(FullScreenAdsThreaded, FailedLoadsBackOffUpTo32SecondsAndASuccessResetsThat) {
    StartSdk().InitInterstitial();
    EXPECT_THAT(ironSource.Take(), ElementsAre("load interstitial"));

    // The wait doubles with each failure and stays at 32 seconds, which the repeated last value
    // checks.
    for (const int expected : {2, 4, 8, 16, 32, 32}) {
        Send(ironSource.interstitial.onAdLoadFailedEvent);
        EXPECT_EQ(SecondsUntilCall(ironSource), expected);
    }
    // One successful load is enough to start the waits over at 2 seconds.
    ironSource.interstitial.onAdReadyEvent.Raise("net");
    Send(ironSource.interstitial.onAdLoadFailedEvent);
    EXPECT_EQ(SecondsUntilCall(ironSource), 2);
}

TEST_F(FullScreenAdsThreaded, WatchdogReloadsOnlyAnAdThatWasAskedForAndIsLongGone) {
    auto& ads = StartSdk();
    EXPECT_EQ(SecondsUntilCall(ironSource, 100), -1) << "never asked for";

    ads.LoadInterstitial();
    ironSource.Take();
    EXPECT_EQ(SecondsUntilCall(ironSource, 100), -1) << "still loading";

    // The ad has to be both reported and present. The watchdog leaves it alone for as long as the
    // network says that it has one.
    ironSource.hasInterstitial = true;
    ironSource.interstitial.onAdReadyEvent.Raise("net");
    EXPECT_EQ(SecondsUntilCall(ironSource, 100), -1) << "available";

    // The ad disappears without any notice, so only the periodic check can find out.
    ironSource.hasInterstitial = false;
    EXPECT_EQ(SecondsUntilCall(ironSource), 15) << "the check at 315 s";

    // Loaded again at 315 seconds. The checks are 45 seconds apart: the one at 360 finds a load
    // only 45 seconds old and leaves it, the one at 405 reloads, which makes 90.
    ironSource.interstitial.onAdReadyEvent.Raise("net");
    EXPECT_EQ(SecondsUntilCall(ironSource), 90)
        << "at the next check the load is under a minute old";
}

TEST_F(FullScreenAdsThreaded, FirstLoadWaitsFiveSecondsForTheAdIdsAndThenForItsNetwork) {
    AdsMediationController::Instance().InitInterstitial();
    // Drops the init, so that the next call to be seen is the load itself.
    ironSource.Take();
    Send(ironSource.onSdkInitializationCompletedEvent);
    EXPECT_EQ(SecondsUntilCall(ironSource), 5);

    AdsMediationController::Instance().InitAoa();
    // AdMob has not finished its initialization, so even 20 seconds bring no request. The request
    // follows as soon as it reports that it is done.
    EXPECT_EQ(SecondsUntilCall(admob, 20), -1);
    OnNetworkThread(admob.finishInitializing);
    EXPECT_THAT(admob.Take(), ElementsAre("load built-in/app-open"));
}

TEST_F(FullScreenAdsThreaded, InterstitialEndsInOneOutcomeOnTheMainThreadAndLoadsTheNext) {
    auto& ads = StartSdk();
    ironSource.hasInterstitial = true;
    ads.ShowInterstitial("undo", Outcome<bool>("first"));
    EXPECT_TRUE(ads.IsFullscreenAdsShowing());

    // The notice comes from another thread. The ad counts as gone at once, but the show stays
    // pending until a frame on the main thread has run its callback.
    Send(ironSource.interstitial.onAdClosedEvent);
    EXPECT_FALSE(ads.IsFullscreenAdsShowing());
    EXPECT_TRUE(ads.IsFullscreenShowPending()) << "its callback has not run yet";
    RunSeconds(1);
    // The time is measured from the closing, with 2 milliseconds to spare for the length of the
    // frames.
    EXPECT_NEAR(ads.MilisecondsFromLastFullscreenAdsShown(), 1000, 2);

    // Without an ad the show is still passed to the network, and its failure notice is what
    // answers the caller.
    ironSource.hasInterstitial = false;
    ads.ShowInterstitial("next", Outcome<bool>("second"));
    EXPECT_FALSE(ads.IsFullscreenAdsShowing());
    ironSource.interstitial.onAdShowFailedEvent.Raise();

    // The failure was raised on the main thread, so its callback has already run without another
    // frame.
    EXPECT_THAT(outcomes, ElementsAre("first true", "second false"));
    EXPECT_FALSE(ads.IsFullscreenShowPending());
    EXPECT_THAT(ironSource.Take(), ElementsAre("interstitial undo", "load interstitial",
                                               "interstitial next", "load interstitial"));
}

TEST_F(FullScreenAdsThreaded, RewardedAdEndsInOneOutcomeWhicheverWayItsNoticesCome) {
    auto& ads = StartSdk();
    ironSource.hasRewardedVideo = true;
    const auto& video = ironSource.rewardedVideo;
    // In the third case the reward comes after the closing. A result drawn from the closing alone
    // would cost the player the reward, so the outcome has to wait a little for it.
    const std::pair<std::vector<const Event<>*>, const char*> cases[] = {
        {{&video.onAdRewardedEvent, &video.onAdClosedEvent}, "finished true"},
        {{&video.onAdClosedEvent}, "finished false"},
        {{&video.onAdClosedEvent, &video.onAdRewardedEvent}, "finished true"},
        {{&video.onAdShowFailedEvent}, "failed"},
    };
    // Each order is tried on the main thread and away from it, as both must give the same single
    // outcome.
    for (const bool fromOtherThread : {false, true}) {
        for (const auto& [notices, expected] : cases) {
            ads.ShowRewardedAds("pen", Outcome("failed"), Outcome<bool>("finished"));
            for (const Event<>* notice : notices) fromOtherThread ? Send(*notice) : notice->Raise();
            // Several frames, because the outcome of a closed video is held back for a reward that
            // may follow.
            RunFrames(3);
            EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(expected));
            EXPECT_FALSE(ads.IsFullscreenAdsShowing() || ads.IsFullscreenShowPending());
        }
    }
}

TEST_F(FullScreenAdsThreaded, RewardedInterstitialIsAVideoThatReportsToItsOwnCaller) {
    auto& ads = StartSdk();
    const auto& video = ironSource.rewardedVideo;
    ironSource.hasRewardedVideo = true;
    // An ordinary rewarded show goes first. Its callbacks must not be called again by the notices
    // of the bonus show that uses the same video.
    ads.ShowRewardedAds("pen", Outcome("pen failed"), Outcome<bool>("pen finished"));
    Send(video.onAdClosedEvent);
    RunFrames(3);

    ads.InitRewardedInterstitialAds();
    ads.ShowRewardedInterstitial("bonus", Outcome("failed"), Outcome<bool>("finished"));
    EXPECT_TRUE(ads.IsFullscreenAdsShowing());
    Send(video.onAdRewardedEvent);
    Send(video.onAdClosedEvent);
    RunFrames(3);
    EXPECT_FALSE(ads.IsFullscreenAdsShowing() || ads.IsFullscreenShowPending());

    // The show is not counted as on screen, but the request still goes out: it is the third call
    // in the list at the end.
    ironSource.hasRewardedVideo = false;
    ads.ShowRewardedInterstitial("bonus", Outcome("failed"), Outcome<bool>("finished"));
    EXPECT_FALSE(ads.IsFullscreenAdsShowing());
    Send(video.onAdShowFailedEvent);
    RunFrames();

    EXPECT_THAT(outcomes, ElementsAre("pen finished false", "finished true", "failed"));
    EXPECT_THAT(ironSource.Take(), ElementsAre("rewarded pen", "rewarded bonus", "rewarded bonus"));
    // The rewarded interstitial is served by IronSource's video, so AdMob has nothing to do here.
    EXPECT_THAT(admob.Take(), IsEmpty());
}

TEST_F(FullScreenAdsThreaded, ShowThatHearsNothingFailsAfterTenSecondsInFrontOfThePlayer) {
    auto& ads = StartSdk();
    ironSource.hasInterstitial = true;
    ironSource.hasRewardedVideo = true;
    const auto& video = ironSource.rewardedVideo;
    // An interstitial that times out reports "finished false", whereas both rewarded kinds call
    // their failure callback.
    const struct {
        std::function<void()> show;
        const Event<>& lateAnswer;
        const char* outcome;
    } cases[] = {
        {[&] { ads.ShowInterstitial("next", Outcome<bool>("finished")); },
         ironSource.interstitial.onAdClosedEvent, "finished false"},
        {[&] { ads.ShowRewardedAds("pen", Outcome("failed"), Outcome<bool>("finished")); },
         video.onAdClosedEvent, "failed"},
        {[&] {
             ads.ShowRewardedInterstitial("bonus", Outcome("failed"), Outcome<bool>("finished"));
         },
         video.onAdClosedEvent, "failed"},
    };
    for (const auto& [show, lateAnswer, outcome] : cases) {
        show();
        // A minute in the background must not use up any of the ten seconds. The clock then stands
        // at 9.9 before the limit and at 10.1 after it.
        Application::ReportBackground(true);
        RunSeconds(60);
        Application::ReportBackground(false);
        RunSeconds(9.9);
        EXPECT_TRUE(ads.IsFullscreenAdsShowing() && ads.IsFullscreenShowPending());
        EXPECT_THAT(outcomes, IsEmpty()) << "time away from the game does not count";

        RunSeconds(0.2);
        EXPECT_FALSE(ads.IsFullscreenAdsShowing() || ads.IsFullscreenShowPending());
        // The answer comes after the timeout was reported, and must not lead to a second outcome.
        Send(lateAnswer);
        RunFrames(3);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
    }
}

TEST_F(FullScreenAdsThreaded, LateAnswerOfAShowThatTimedOutIsNotTakenByTheNextShow) {
    auto& ads = StartSdk();
    ironSource.hasInterstitial = true;
    ironSource.hasRewardedVideo = true;
    const auto& closed = ironSource.interstitial.onAdClosedEvent;
    const auto& video = ironSource.rewardedVideo;
    const auto interstitial = [&] { ads.ShowInterstitial("next", Outcome<bool>("finished")); };
    const auto rewarded = [&] {
        ads.ShowRewardedAds("pen", Outcome("failed"), Outcome<bool>("finished"));
    };
    const auto bonus = [&] {
        ads.ShowRewardedInterstitial("bonus", Outcome("failed"), Outcome<bool>("finished"));
    };
    const auto reward = &video.onAdRewardedEvent, videoClosed = &video.onAdClosedEvent;
    // Each row names two shows, the notices that the network still owes the first, those of the
    // second, and the outcome expected for each. The second show must not take over anything, not
    // even a reward: rows whose late notices hold one still expect "finished false" or "failed".
    const struct {
        std::function<void()> first, second;
        std::vector<const Event<>*> lateNotices, ownNotices;
        const char *timedOut, *outcome;
    } cases[] = {
        {interstitial, interstitial, {&closed}, {&closed}, "finished false", "finished true"},
        {rewarded, rewarded, {reward, videoClosed}, {videoClosed}, "failed", "finished false"},
        {rewarded, rewarded, {videoClosed, reward}, {videoClosed}, "failed", "finished false"},
        {bonus, bonus, {reward, videoClosed}, {&video.onAdShowFailedEvent}, "failed", "failed"},
        // The network tells a video's notices as those of the format that it was asked for last.
        {rewarded, bonus, {reward, videoClosed}, {videoClosed}, "failed", "finished false"},
    };
    for (const auto& [first, second, lateNotices, ownNotices, timedOut, outcome] : cases) {
        first();
        // Just over the limit of ten seconds, so the first show has been answered before the
        // second begins.
        RunSeconds(10.1);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(timedOut));

        second();
        // The second show is already running when these arrive, so nothing but their order tells
        // whose they are.
        for (const Event<>* notice : lateNotices) Send(*notice);
        RunFrames(3);
        EXPECT_THAT(outcomes, IsEmpty()) << "the first show's answer is not the second's";
        // The second show must still be waiting after the late notices, not merely have stayed
        // silent.
        EXPECT_TRUE(ads.IsFullscreenAdsShowing() && ads.IsFullscreenShowPending());

        for (const Event<>* notice : ownNotices) Send(*notice);
        RunFrames(3);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(outcome));
        EXPECT_FALSE(ads.IsFullscreenAdsShowing() || ads.IsFullscreenShowPending());
    }
    EXPECT_TRUE(log.Contains("answered after its show had ended"));
}

TEST_F(FullScreenAdsThreaded, NetworkThatLosesAnAnswerFailsOnlyTheShowAfterIt) {
    auto& ads = StartSdk();
    ironSource.hasInterstitial = true;
    ads.ShowInterstitial("next", Outcome<bool>("lost"));
    RunSeconds(10.1);
    // The closing of the first round is put down to the show that timed out, so that round runs
    // into its own timeout and ends with false. The second round gets its own closing and ends
    // with true: the mix-up does not go on from show to show.
    for (const char* name : {"taken for the lost one", "own"}) {
        ads.ShowInterstitial("next", Outcome<bool>(name));
        Send(ironSource.interstitial.onAdClosedEvent);
        RunSeconds(10.1);
    }
    EXPECT_THAT(outcomes, ElementsAre("lost false", "taken for the lost one false", "own true"));
}

TEST_F(FullScreenAdsThreaded, AppOpenAdIsRetriedShownAndReplaced) {
    auto& ads = StartSdk();
    ads.InitAoa();
    // Nothing is loaded yet, so this callback is never called. The list at the end holds "closed"
    // alone.
    ads.ShowAoa("start", Outcome("nothing to show"));
    admob.Take();

    OnNetworkThread([&] { admob.answer(nullptr); });
    EXPECT_TRUE(ads.LastAoaLoadFailed());
    // A failed app-open load is retried after the same first wait as an interstitial.
    EXPECT_EQ(SecondsUntilCall(admob), 2);

    const auto ad = admob.Fill();
    EXPECT_EQ(ads.LoadedAoaNetwork(), "admob");
    ads.ShowAoa("start", Outcome("closed"));
    // An app-open ad does not count as a full-screen ad in this query, even while it is shown.
    EXPECT_FALSE(ads.IsFullscreenAdsShowing());
    Send(ad->OnAdFullScreenContentClosed);
    RunFrames();

    EXPECT_THAT(outcomes, ElementsAre("closed"));
    EXPECT_TRUE(ad->isDestroyed);
    EXPECT_FALSE(ads.IsAoaAvailable());
    // The closing uses up the ad and asks for the next one without any further call of the game.
    EXPECT_THAT(admob.Take(), ElementsAre("load built-in/app-open"));
}

TEST_F(FullScreenAdsThreaded, AppOpenAdsSwitchedOffRemotelyAreNeverLoaded) {
    StartSdk({{"qvn_admob_aoa_enabled", false}}).InitAoa();
    // The remote setting wins over the explicit InitAoa. The 20 seconds leave room for a delayed
    // first load.
    EXPECT_EQ(SecondsUntilCall(admob, 20), -1);
}

TEST_F(FullScreenAdsThreaded, ConsentIsAskedAgainAfterAnErrorButNeverAfterAnAnswer) {
    auto& ads = StartSdk();
    // Runs one round of consent with the given errors and returns the calls the platform received.
    // In each round the caller must hear "done" once, whether the question failed, was skipped or
    // was answered.
    const auto ask = [&](const ConsentPlatform::Error& update, const ConsentPlatform::Error& form) {
        ads.StartConsentProgress(Outcome("done"));
        OnNetworkThread([&] {
            // Each stored callback is taken out before it is called, so that a later round can't
            // use an old one again.
            std::exchange(consent.answerUpdate, {})(update);
            std::exchange(consent.answerForm, {})(form);
        });
        RunFrames();
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("done"));
        return consent.Take();
    };
    // An error in the update ends the round before the form is asked for. Neither this error nor
    // one of the form counts as an answer, so the next round asks again.
    EXPECT_THAT(ask("no route", {}), ElementsAre("update"));
    EXPECT_THAT(ask({}, "no form"), ElementsAre("update", "form"));
    EXPECT_TRUE(log.Contains("no route") && log.Contains("no form"));

    QVNData::SetEligibleToShowAds(false);
    // A player who is not eligible for ads is not asked, but the caller still goes on.
    EXPECT_THAT(ask({}, {}), IsEmpty());
    QVNData::SetEligibleToShowAds(true);

    EXPECT_THAT(ask({}, {}), ElementsAre("update", "form"));
    EXPECT_THAT(ask({}, {}), IsEmpty());
}

TEST_F(FullScreenAdsThreaded, IronSourceIsToldOnlyTheAnswerThatThePlayerGave) {
    auto& ads = StartSdk();
    // Nothing is passed on without an answer, nor when the form failed, even though the platform
    // then reports a consent.
    const struct {
        std::optional<bool> answer;
        ConsentPlatform::Error formError;
        std::vector<std::string> told;
    } cases[] = {
        {std::nullopt, {}, {}},
        {false, {}, {"no consent"}},
        {true, "no form", {}},
        {true, {}, {"consent"}},
    };
    for (const auto& [answer, formError, told] : cases) {
        // Forgets that the form was shown in the round before, or the later cases would not ask at
        // all.
        QVNData::SetPopupConsentShowed(false);
        consent.answer = answer;
        ads.StartConsentProgress();
        OnNetworkThread([&] {
            std::exchange(consent.answerUpdate, {})(std::nullopt);
            std::exchange(consent.answerForm, {})(formError);
        });
        RunFrames();
        EXPECT_EQ(ironSource.Take(), told);
    }
}

TEST_F(FullScreenAdsThreaded, ShowsAreAllAnsweredWhileNoticesRainFromAnotherThread) {
    auto& ads = StartSdk({{"collapsible_banner_enabled", false}});
    SceneObject& screen = SceneObject::Create();
    // Passes the turn between the two threads: the test sets it when a show is waiting for its
    // closing, and the network thread sets it back once both notices are out. It is declared
    // before the thread, whose destructor stops and joins it, so the counter outlives its last use
    // there.
    std::atomic<int> closingsDue = 0;
    const std::jthread network([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Load notices rain in on each pass, whether or not anything was asked for, to disturb
            // the shows as they run.
            ironSource.interstitial.onAdReadyEvent.Raise("net");
            ironSource.rewardedVideo.onAdAvailableEvent.Raise("net");
            ironSource.banner.onAdLoadedEvent.Raise();
            if (closingsDue > 0) {
                ironSource.interstitial.onAdShowSucceededEvent.Raise();
                ironSource.interstitial.onAdClosedEvent.Raise();
                // Reset only after both notices were raised. Done earlier, it would let the test
                // go on before its show had been closed.
                closingsDue = 0;
            }
            std::this_thread::sleep_for(100us);
        }
    });

    constexpr std::size_t SHOWS = 100;
    for (std::size_t shown = 0; shown < SHOWS; ++shown) {
        ads.ShowInterstitial("next", Outcome<bool>("finished"));
        // Set only after the show has begun, so that the closing can't come before the show it
        // belongs to.
        closingsDue = 1;
        // A banner comes and goes around each show as well, while its load notices arrive from the
        // other thread.
        ads.PushBannerAppearance(screen, BannerPosition::Bottom, true, true, false);
        // Frames run far faster here than on a phone: waiting with them for this network would
        // soon look like a network that never answers.
        while (closingsDue > 0) std::this_thread::yield();
        while (ads.IsFullscreenShowPending() || ads.LoadedRewardedNetwork() != "net") RunFrames();
        ads.PopBannerAppearance(screen, true);
    }
    // One "finished true" for each of the 100 shows: a lost answer would shorten the list, a
    // doubled one lengthen it, and a timeout leave a false.
    EXPECT_EQ(outcomes, std::vector<std::string>(SHOWS, "finished true"));
}

}  // namespace
}  // namespace QuorvaneFoundation
