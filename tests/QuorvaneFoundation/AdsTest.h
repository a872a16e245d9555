/*
 * Runs the SDK over fakes of the ad networks and the consent form, which tests drive by raising
 * events or calling the callbacks that the fakes have kept. Starting goes in a fixed order: remote
 * values, Firebase, the SDK object, and then the word from both networks that they are ready.
 * Callbacks made for a test add to one shared list, which shows both what arrived and in what
 * order.
 */
#pragma once

#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "QuorvaneFoundation/QuorvaneSDK.h"
#include "QuorvaneFoundation/ScriptedNetworks.h"
#include "engine/core/Clock.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "support/ServicesTest.h"

namespace QuorvaneFoundation {

using namespace platform;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The SDK over scripted networks.
class AdsTest : public ServicesTest {
protected:
    /// Brings Firebase up with these remote values.
    void StartFirebase(const nlohmann::json& remote = nlohmann::json::object()) {
        Settings::Overlay({{"remoteConfig", remote}});
        FirebaseManager::Instance().Initialize(false);
        FirebaseManager::Instance().InitializeFirebaseRemoteConfig({});
        // ASSERT_TRUE needs a function returning void, and on failure it leaves only this
        // function, so a caller carries on.
        ASSERT_TRUE(RunUntil([] { return FirebaseManager::Instance().IsRemoteConfigFetched(); }));
    }

    /// The same, and then the SDK, with both networks ready.
    AdsMediationController& StartSdk(const nlohmann::json& remote = nlohmann::json::object()) {
        StartFirebase(remote);
        SceneObject::Create().Add<QuorvaneSDK>();
        // The frames let the SDK start before the networks answer: finishInitializing holds
        // nothing until MobileAds has been asked to initialize.
        RunFrames();
        ironSource.onSdkInitializationCompletedEvent.Raise();
        admob.finishInitializing();
        // Drops the calls made during startup, so that a test sees only what follows.
        ironSource.Take();
        return AdsMediationController::Instance();
    }

    // Joining means that the notice has returned before the test goes on, so it may capture locals
    // by reference.
    static void OnNetworkThread(const std::function<void()>& notice) { std::thread(notice).join(); }
    static void Send(const Event<>& event) {
        OnNetworkThread([&] { event.Raise(); });
    }

    /// The whole seconds until the network is next asked for something; -1 if it isn't.
    int SecondsUntilCall(CallLog& network, double limitSeconds = 200) {
        // The calls that end the wait are taken out of the log and can't be looked at afterwards.
        // A call already in the log gives 0, and 29.8 seconds gives 30.
        const double start = Clock::RealSeconds();
        if (!RunUntil([&] { return !network.Take().empty(); }, limitSeconds)) return -1;
        return static_cast<int>(std::lround(Clock::RealSeconds() - start));
    }

    /// A callback that adds `name` and its argument to `outcomes`.
    template <class... Args>
    Callback<Args...> Outcome(std::string name) {
        // The fold appends each argument after a space: "fetched" called with true adds "fetched
        // true", and without arguments the name stands alone.
        return {Process(), [this, name](Args... args) {
                    EXPECT_EQ(std::this_thread::get_id(), testThread) << name;
                    outcomes.push_back((name + ... + fmt::format(" {}", args)));
                }};
    }

    ScriptedIronSource& ironSource = IronSource::Install<ScriptedIronSource>();
    ScriptedMobileAds& admob = MobileAds::Install<ScriptedMobileAds>();
    ScriptedConsent& consent = ConsentPlatform::Install<ScriptedConsent>();
    std::vector<std::string> outcomes;

private:
    const std::thread::id testThread = std::this_thread::get_id();
};

}  // namespace QuorvaneFoundation
