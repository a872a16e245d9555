#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "platform/firebase/Firebase.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// The app's one way to analytics, remote configuration and push messages. It can be used before
/// Firebase is ready: what is logged is held, and reads give the registered defaults. Any thread
/// may log and read; the rest belongs to the main thread.
class FirebaseManager : public Owner {
public:
    static FirebaseManager& Instance();

    /// Brings Firebase up over the next frames.
    void Initialize(bool initializeFirebaseMessaging);
    /// Starts listening for push messages, now or as soon as Firebase is up.
    void InitializeFirebaseMessaging();
    /// Lays `defaults` over those registered so far, and fetches as soon as Firebase is up.
    void InitializeFirebaseRemoteConfig(const platform::RemoteValues& defaults);
    void FetchRemoteConfig();

    bool IsInitialized() const { return _isInitialized; }
    bool IsRemoteConfigFetched() const { return _isRemoteConfigFetched; }
    bool IsRemoteConfigFetchError() const { return _isRemoteConfigFetchError; }

    bool GetRCBoolValue(std::string_view key) const { return GetValue(key).AsBool(); }
    std::string GetRCStringValue(std::string_view key) const { return GetValue(key).AsString(); }
    std::int64_t GetRCLongValue(std::string_view key) const { return GetValue(key).AsLong(); }
    double GetRCDoubleValue(std::string_view key) const { return GetValue(key).AsDouble(); }

    void LogFirebaseEvent(std::string_view eventName,
                          const platform::AnalyticsParameters& parameters);
    void SetFirebaseProperty(std::string_view name, std::string_view value);
    void SetFirebaseUserId(std::string_view userId);

    /// With true when the values were fetched and are in use.
    Event<bool> OnRemoteConfigFetchCompleted;

private:
    struct FirebaseEvent {
        std::string EventName;
        platform::AnalyticsParameters Parameters;
    };
    struct FirebaseProperty {
        std::string Name;
        std::string Value;
    };

    FirebaseManager();

    void OnDependenciesChecked(const platform::Firebase::DependencyStatus& status);
    void DeliverHeldAnalytics();
    void SubscribeToMessages();
    void SetUpRemoteConfig();
    void OnFetched(platform::Firebase::FetchResult result);
    void OnActivated();
    platform::RemoteValue GetValue(std::string_view key) const;

    std::atomic<bool> _isInitialized = false;
    std::atomic<bool> _isRemoteConfigReady = false;
    std::atomic<bool> _isRemoteConfigFetched = false;
    std::atomic<bool> _isRemoteConfigFetchError = false;
    bool _pendingInitializeFirebaseMessaging = false;
    bool _firebaseMessagingInitialized = false;
    bool _pendingInitializeFirebaseRemoteConfig = false;

    /// Guards all below, and keeps a new event from overtaking the held ones.
    mutable std::recursive_mutex _mutex;
    platform::RemoteValues _defaultRemoteConfigValues;
    std::vector<FirebaseEvent> queuedEvents;
    std::vector<FirebaseProperty> queuedProperties;
    std::string _userId;
};

}  // namespace QuorvaneFoundation
