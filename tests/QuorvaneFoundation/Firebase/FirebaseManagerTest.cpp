/*
 * Checks that the Firebase manager can be used before Firebase is up, and when it never comes up.
 * Events and user data given early are held and delivered later; remote values read as their
 * defaults until a fetch is activated. The tests look at the analytics record, the log and the
 * fetch callback, including logging from a second thread while Firebase starts. The last one
 * checks which ad events also go to attribution.
 */
#include <fmt/format.h>

#include "QuorvaneFoundation/AdsTest.h"
#include "QuorvaneFoundation/Analytics/BuiltinAnalytics.h"
#include "QuorvaneFoundation/Data/QVNData.h"

namespace QuorvaneFoundation {
namespace {

class FirebaseThreaded : public AdsTest {
protected:
    FirebaseManager& firebase = FirebaseManager::Instance();
};

TEST_F(FirebaseThreaded, WhatIsLoggedEarlyIsHeldAndDeliveredInOrder) {
    // Only the latest user id is kept, so "replaced" never shows up in the record.
    firebase.SetFirebaseUserId("replaced");
    firebase.SetFirebaseProperty("colour", "red");
    // The parameters must come out in the order written here, with z before a, and not sorted.
    firebase.LogFirebaseEvent("first", {{"z", 1}, {"a", 0.5}, {"text", "x"}});
    firebase.Initialize(false);
    firebase.LogFirebaseEvent("second", {});
    firebase.SetFirebaseUserId("me");
    EXPECT_THAT(Analytics(), IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return firebase.IsInitialized(); }));
    firebase.LogFirebaseEvent("third", {});
    // Held events are delivered first, in their order, then the property and the user id. So
    // "second" comes before the property, although the property was set earlier.
    EXPECT_THAT(Analytics(), ElementsAre("first z=1 a=0.5 text=x", "second",
                                         "user_property colour=red", "user_id id=me", "third"));
}

TEST_F(FirebaseThreaded, NoEventIsLostOrOvertakenWhileFirebaseComesUp) {
    std::vector<std::string> logged;
    {
        const std::jthread network([&] {
            // Goes on until 50 events have been logged with Firebase already up, so the numbers
            // run across the moment of the change. The short sleep spreads the events over the
            // startup.
            for (int number = 0, afterwards = 0; afterwards < 50; ++number) {
                firebase.LogFirebaseEvent("count", {{"n", number}});
                logged.push_back(fmt::format("n={}", number));
                afterwards += firebase.IsInitialized();
                std::this_thread::sleep_for(50us);
            }
        });
        firebase.Initialize(false);
        while (!firebase.IsInitialized()) RunFrames();
    }
    // The block above has ended, which joins the thread, so `logged` can be read without a lock.
    // Comparing the whole lists catches lost, doubled and overtaken events.
    EXPECT_EQ(Analytics("count"), logged);
}

TEST_F(FirebaseThreaded, ReadsGiveTheDefaultsUntilTheFetchIsActivated) {
    firebase.OnRemoteConfigFetchCompleted.Add(Outcome<bool>("fetched"));
    // The defaults are given before Firebase is initialized and can be read at once. The integer 3
    // also reads as the double 3.0.
    firebase.InitializeFirebaseRemoteConfig({{"lives", 3}, {"speed", 1}, {"mrec_enabled", false}});
    EXPECT_EQ(firebase.GetRCDoubleValue("lives"), 3.0);
    EXPECT_FALSE(QVNData::MrecEnabled()) << "the app's default replaces the SDK's";
    EXPECT_EQ(QVNData::LatestVersion(), Application::Version());
    EXPECT_EQ(firebase.GetRCLongValue("unknown"), 0);

    // StartFirebase passes empty defaults, which must not wipe the ones above: "speed" still gives
    // 1. The text "5" reads as a number, and 1e300, which doesn't fit a long, gives 0.
    StartFirebase({{"lives", "5"}, {"mrec_enabled", "true"}, {"huge", 1e300}});
    EXPECT_THAT(outcomes, ElementsAre("fetched true"));
    EXPECT_EQ(firebase.GetRCLongValue("lives"), 5);
    EXPECT_EQ(firebase.GetRCLongValue("speed"), 1);
    EXPECT_EQ(firebase.GetRCLongValue("huge"), 0);
    EXPECT_TRUE(QVNData::MrecEnabled());
}

TEST_F(FirebaseThreaded, OfflineTheFetchFailsAndTheDefaultsStay) {
    // The remote value 5 differs from the default 3, so reading 3 at the end shows that no remote
    // value got through.
    Settings::Overlay({{"remoteConfig", {{"lives", 5}}}});
    Application::SetNetworkReachable(false);
    firebase.OnRemoteConfigFetchCompleted.Add(Outcome<bool>("fetched"));
    firebase.Initialize(false);
    firebase.InitializeFirebaseRemoteConfig({{"lives", 3}});

    ASSERT_TRUE(RunUntil([&] { return firebase.IsRemoteConfigFetchError(); }));
    EXPECT_THAT(outcomes, ElementsAre("fetched false"));
    EXPECT_FALSE(firebase.IsRemoteConfigFetched());
    EXPECT_EQ(firebase.GetRCLongValue("lives"), 3);
}

// Reports its dependencies as unresolved and then fails the test on any call that would log, set
// or fetch something. The two const reads are let through with empty results.
struct MissingFirebase : Firebase {
    void CheckDependencies(Callback<DependencyStatus> done) override { done({false, "Disabled"}); }
    void LogEvent(std::string_view, const AnalyticsParameters&) override { Misuse(); }
    void SetUserProperty(std::string_view, std::string_view) override { Misuse(); }
    void SetUserId(std::string_view) override { Misuse(); }
    void SetDefaults(RemoteValues, Callback<>) override { Misuse(); }
    void Fetch(std::chrono::seconds, Callback<FetchResult>) override { Misuse(); }
    void Activate(Callback<>) override { Misuse(); }
    DateTime LastFetchTime() const override { return {}; }
    RemoteValue GetValue(std::string_view) const override { return {}; }

    static void Misuse() { ADD_FAILURE() << "Firebase was used although it is not available"; }
};

TEST_F(FirebaseThreaded, FirebaseThatIsNotAvailableIsLeftAlone) {
    // Has to be installed before Initialize, which asks it for its dependencies.
    Firebase::Install<MissingFirebase>();
    firebase.Initialize(true);
    firebase.InitializeFirebaseRemoteConfig({{"lives", 3}});
    // Leaves time for a fetch or a delivery started by mistake to reach Misuse.
    RunSeconds(1);
    firebase.LogFirebaseEvent("held", {});

    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: Disabled"), 1);
    // Neither flag is set because no fetch was tried, which is different from a fetch that failed.
    EXPECT_FALSE(firebase.IsRemoteConfigFetched() || firebase.IsRemoteConfigFetchError());
    EXPECT_EQ(firebase.GetRCLongValue("lives"), 3);
}

TEST_F(FirebaseThreaded, PushMessagesAreHeardOnceAndTheTokenStaysOutOfTheLog) {
    // Asked for both before and after Firebase is up. The counts of 1 below show that the handlers
    // are attached just once.
    firebase.InitializeFirebaseMessaging();
    StartFirebase();
    firebase.InitializeFirebaseMessaging();
    Firebase::Instance().onTokenReceived.Raise("s3cr3t");
    Firebase::Instance().onMessageReceived.Raise("news");
    EXPECT_EQ(log.Count("Received a new message from: news"), 1);
    EXPECT_EQ(log.Count("registration token"), 1);
    EXPECT_FALSE(log.Contains("s3cr3t"));
}

TEST_F(FirebaseThreaded, AdEventsGoToAttributionOnlyWhenTheyHaveAToken) {
    // With an empty token the interstitial event still reaches analytics but not attribution,
    // where only the rewarded event's "wsrewd" is expected.
    Settings::Overlay({{"QuorvaneAppSettings", {{"AndroidWillShowInterstitialEventToken", ""}}}});
    StartFirebase();
    BuiltinAnalytics::LogWillShowRewardedAds(true, "net", "pen", {{"pic_id", 7}});
    BuiltinAnalytics::LogWillShowInterstitialAds(false, "none", "undo");
    // has_internet is read when an event is logged, so only the last one says False.
    Application::SetNetworkReachable(false);
    BuiltinAnalytics::LogWillShowAoa(false, "none", "start");

    EXPECT_THAT(
        Analytics(),
        ElementsAre(
            "will_show_rewarded has_ads=True network=net placement=pen has_internet=True pic_id=7",
            "will_show_interstitial has_ads=False network=none placement=undo has_internet=True",
            "will_show_aoa has_ads=False network=none placement=start has_internet=False"));
    EXPECT_THAT(Attribution(), ElementsAre("wsrewd"));
}

}  // namespace
}  // namespace QuorvaneFoundation
