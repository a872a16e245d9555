/*
 * Starting the component runs a routine that brings up Firebase and the remote config, then the
 * MMP manager, then rewarded ads, giving up a frame after each step. Last of all it counts the
 * launch. The counters live in the preferences, so each launch builds on the values the one before
 * it stored.
 */
#include "services/startup/SDKInitializer.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "QuorvaneFoundation/MMP/MMPManager.h"
#include "engine/core/Log.h"
#include "services/analytics/GameAnalytics.h"
#include "services/config/RemoteConfigManager.h"
#include "services/startup/SDKLogsPrefs.h"
#include "shell/events/EventDispatcher.h"

namespace huevella {

using namespace QuorvaneFoundation;

Routine SDKInitializer::StartServices() {
    FirebaseManager::Instance().Initialize(false);
    RemoteConfigManager::InitializeRemoteConfig();
    co_await NextFrame();

    // Set before Initialize, so that a link reported while the manager starts already finds its
    // callback.
    MMPManager::Instance().SetDeferredDeepLinkCallback(
        {*this, &SDKInitializer::DeferredDeeplinkCallback});
    MMPManager::Instance().Initialize();
    co_await NextFrame();

    AdsMediationController::Instance().InitRewardedAds();
    co_await NextFrame();

    SetupSessionTimeCount();
}

// Each call counts as a launch, so it must run once per run.
void SDKInitializer::SetupSessionTimeCount() {
    const DateTimeAdapter& clock = DateTimeAdapter::Instance();
    SDKLogsPrefs::SetSessionID(SDKLogsPrefs::SessionID() + 1);
    if (SDKLogsPrefs::firstOpen()) {
        SDKLogsPrefs::SetFirstOpen(false);
        SDKLogsPrefs::SetFirstOpenTime(clock.Now());
    }

    // The clock is read after the stand-in for a missing time, or that would be just under a day.
    const DateTime firstOpenTime = SDKLogsPrefs::firstOpenTime();
    const auto days = static_cast<int>((clock.Now() - firstOpenTime) / std::chrono::days(1));
    // The first launch compares 0 with the default -1, so EngageDay goes from -1 to 0. A launch 5
    // hours later changes nothing; one after 49 hours gives 2 days and EngageDay 1.
    if (days != SDKLogsPrefs::DayFromInstall()) {
        SDKLogsPrefs::SetEngageDay(SDKLogsPrefs::EngageDay() + 1);
    }
    // Stored after the comparison, which needs the previous launch's value.
    SDKLogsPrefs::SetDayFromInstall(days);

    GameAnalytics::LogFirebaseUserProperty(
        "session_id", fmt::format("ss{0}:dfi{1}:d{2}", SDKLogsPrefs::SessionID(), days,
                                  SDKLogsPrefs::EngageDay()));
}

void SDKInitializer::OpenBonusCategory(const std::any&) {
    Log::Info("<color = green>OpenBonusCategory !!!</color>");
    isPendingDeeplink = false;
    EventDispatcherExtension::PostEvent(*this, EventID::OpenDeeplink);
}

}  // namespace huevella
