/*
 * Brings Firebase up, holds analytics until then, and takes remote configuration through its
 * stages. Initialize has the dependencies checked; if they are available, OnDependenciesChecked
 * marks Firebase as ready, starts messaging and remote configuration if they were asked for, and
 * delivers what was held. Remote configuration goes from defaults to fetching to activation, and
 * ends by raising OnRemoteConfigFetchCompleted. Calls made too early leave a pending flag or a
 * held entry, which the start-up step picks up.
 */
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"

#include <utility>

#include "QuorvaneFoundation/Common/OnMainThread.h"
#include "QuorvaneFoundation/QuorvaneConstants.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "platform/firebase/Crashlytics.h"

namespace QuorvaneFoundation {

using platform::Firebase;
using namespace QuorvaneConstants;

// Values fetched within this time count as fresh, so a repeated fetch need not ask the server.
constexpr std::chrono::minutes CACHE_EXPIRATION{10};

FirebaseManager& FirebaseManager::Instance() {
    static FirebaseManager s_instance;
    return s_instance;
}

// These answer reads until remote configuration is ready, and InitializeFirebaseRemoteConfig may
// replace them.
FirebaseManager::FirebaseManager()
    : _defaultRemoteConfigValues{
          {RC_COLLAPSIBLE_BANNER_ENABLED, true},
          {RC_COLLAPSIBLE_BANNER_FALLBACK_ENABLED, true},
          {RC_MREC_ENABLED, true},
          {RC_QVN_COLLAPSIBLE_BANNER_INTERVAL, 120},
          {RC_QVN_LATEST_VERSION, Application::Version()},
          {RC_ENABLE_COLLAPSIBLE_BANNER_FROM_DAY, 0},
          {RC_QVN_NATIVE_ADS_ENABLED, true},
          {RC_COLLAPSIBLE_BANNER_EXPAND_ON_REFRESH_ENABLED, false},
          {RC_COLLAPSIBLE_BANNER_AUTO_REFRESH_INTERVAL, 60},
          {RC_QVN_ADMOB_AOA_ENABLED, true},
          {RC_QVN_YANDEX_AOA_ENABLED, false},
          {RC_QVN_ADMOB_BACKUP_ENABLED, true},
      } {}

void FirebaseManager::Initialize(bool initializeFirebaseMessaging) {
    if (_isInitialized) return;
    // Combined with "or", so a later call with false does not cancel an earlier wish for
    // messaging.
    _pendingInitializeFirebaseMessaging |= initializeFirebaseMessaging;
    Firebase::Instance().CheckDependencies(ContinueOnMainThread<Firebase::DependencyStatus>(
        {*this, &FirebaseManager::OnDependenciesChecked}));
}

void FirebaseManager::OnDependenciesChecked(const Firebase::DependencyStatus& status) {
    // _isInitialized stays false here, so analytics go on being held and another Initialize call
    // checks again.
    if (!status.available) {
        Log::Error("Could not resolve all Firebase dependencies: {0}", status.description);
        return;
    }
    platform::Crashlytics::Instance().ReportUncaughtExceptionsAsFatal();

    // Held until the queues are delivered. A thread that logs meanwhile waits, then finds Firebase
    // ready and sends its event behind the held ones.
    std::scoped_lock lock(_mutex);
    // Two Initialize calls before the first check ends bring two results here; only the first gets
    // past this line.
    if (_isInitialized.exchange(true)) return;
    if (_pendingInitializeFirebaseMessaging) SubscribeToMessages();
    if (_pendingInitializeFirebaseRemoteConfig) SetUpRemoteConfig();
    DeliverHeldAnalytics();
}

// Runs with _mutex held. Each queue is emptied as it is taken, and its entries go out in the order
// they came in.
void FirebaseManager::DeliverHeldAnalytics() {
    Firebase& firebase = Firebase::Instance();
    for (const auto& event : std::exchange(queuedEvents, {})) {
        firebase.LogEvent(event.EventName, event.Parameters);
    }
    for (const auto& property : std::exchange(queuedProperties, {})) {
        firebase.SetUserProperty(property.Name, property.Value);
    }
    // Just the last id set before start-up is kept, because SetFirebaseUserId overwrites it. Empty
    // means there is none to send.
    if (!_userId.empty()) firebase.SetUserId(_userId);
}

void FirebaseManager::InitializeFirebaseMessaging() {
    if (_isInitialized) {
        SubscribeToMessages();
    } else {
        _pendingInitializeFirebaseMessaging = true;
    }
}

void FirebaseManager::SubscribeToMessages() {
    // Keeps the handlers from being added twice when messaging is requested again.
    if (std::exchange(_firebaseMessagingInitialized, true)) return;
    Firebase& firebase = Firebase::Instance();
    // Whoever has the token can message this device, so it stays out of the log.
    firebase.onTokenReceived.Add(*this, [] { Log::Info("Received a registration token"); });
    firebase.onMessageReceived.Add(*this, [](const std::string& sender) {
        Log::Info("Received a new message from: {}", sender);
    });
}

void FirebaseManager::InitializeFirebaseRemoteConfig(const platform::RemoteValues& defaults) {
    std::scoped_lock lock(_mutex);
    // Replaces the value of a known key and adds new ones; the rest stay. Passing only an interval
    // of 90 turns the built-in 120 into 90 and leaves the switches alone.
    for (const auto& [key, value] : defaults) _defaultRemoteConfigValues[key] = value;
    if (_isInitialized) {
        SetUpRemoteConfig();
    } else {
        _pendingInitializeFirebaseRemoteConfig = true;
    }
}

void FirebaseManager::SetUpRemoteConfig() {
    const Callback<> fetch(*this, [this] {
        // Set only once Firebase has taken the defaults, because from here on GetValue asks
        // Firebase instead of the local map.
        _isRemoteConfigReady = true;
        FetchRemoteConfig();
    });
    Firebase::Instance().SetDefaults(_defaultRemoteConfigValues, fetch);
}

void FirebaseManager::FetchRemoteConfig() {
    Firebase::Instance().Fetch(CACHE_EXPIRATION, ContinueOnMainThread<Firebase::FetchResult>(
                                                     {*this, &FirebaseManager::OnFetched}));
}

void FirebaseManager::OnFetched(Firebase::FetchResult result) {
    if (result == Firebase::FetchResult::Success) {
        const Callback<> activated(*this, &FirebaseManager::OnActivated);
        // Fetched values take effect only when activated, so success is announced from OnActivated
        // and not here.
        Firebase::Instance().Activate(ContinueOnMainThread(activated));
        return;
    }
    if (result == Firebase::FetchResult::Unfinished) {
        Log::Error("Firebase Remote Config Retrieval hasn't finished.");
    }
    // Reached by every result but success; an unfinished fetch merely gets a log entry first.
    _isRemoteConfigFetchError = true;
    OnRemoteConfigFetchCompleted.Raise(false);
}

void FirebaseManager::OnActivated() {
    // Set before the event is raised, so a handler that calls IsRemoteConfigFetched gets true.
    _isRemoteConfigFetched = true;
    OnRemoteConfigFetchCompleted.Raise(true);
    Log::Info("Remote data loaded and ready for use. Last fetch time {0}.",
              Firebase::Instance().LastFetchTime().ToIso());
}

platform::RemoteValue FirebaseManager::GetValue(std::string_view key) const {
    // Once ready, reads skip the lock and the local map. Before that, the lock keeps the map from
    // changing during the search, and an unknown key gives a default-constructed RemoteValue.
    if (_isRemoteConfigReady) return Firebase::Instance().GetValue(key);
    std::scoped_lock lock(_mutex);
    const auto found = _defaultRemoteConfigValues.find(key);
    return found != _defaultRemoteConfigValues.end() ? found->second : platform::RemoteValue();
}

void FirebaseManager::LogFirebaseEvent(std::string_view eventName,
                                       const platform::AnalyticsParameters& parameters) {
    // The check and the push share one lock. Otherwise an event could join the queue just after
    // DeliverHeldAnalytics had emptied it, and would never be sent.
    std::scoped_lock lock(_mutex);
    if (_isInitialized) {
        Firebase::Instance().LogEvent(eventName, parameters);
    } else {
        // Copies the name, since the caller's view may not last until delivery.
        queuedEvents.push_back({std::string(eventName), parameters});
    }
}

void FirebaseManager::SetFirebaseProperty(std::string_view name, std::string_view value) {
    std::scoped_lock lock(_mutex);
    if (_isInitialized) {
        Firebase::Instance().SetUserProperty(name, value);
    } else {
        // Repeated names are all kept and delivered in order, so the last value set is the one
        // that stands.
        queuedProperties.push_back({std::string(name), std::string(value)});
    }
}

void FirebaseManager::SetFirebaseUserId(std::string_view userId) {
    std::scoped_lock lock(_mutex);
    if (_isInitialized) {
        Firebase::Instance().SetUserId(userId);
    } else {
        _userId = userId;
    }
}

}  // namespace QuorvaneFoundation
