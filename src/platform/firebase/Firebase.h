#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "platform/Service.h"
#include "platform/firebase/AnalyticsParameter.h"
#include "platform/firebase/RemoteValue.h"

namespace huevella::platform {

/// Analytics, remote configuration and push messages. Any thread may call it, and it answers on a
/// thread of its own.
class Firebase : public Service<Firebase> {
public:
    static std::unique_ptr<Firebase> MakeDefault();

    struct DependencyStatus {
        bool available = false;
        std::string description;
    };
    enum class FetchResult { Success, Failure, Unfinished };

    /// Nothing else may be called before this has answered that all is available.
    virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;

    virtual void SetDefaults(RemoteValues defaults, Callback<> done) = 0;
    /// Values fetched less than `cacheExpiration` ago are used again.
    virtual void Fetch(std::chrono::seconds cacheExpiration, Callback<FetchResult> done) = 0;
    /// Puts the fetched values into use.
    virtual void Activate(Callback<> done) = 0;
    virtual DateTime LastFetchTime() const = 0;
    /// The activated value, else the default, else an empty one.
    virtual RemoteValue GetValue(std::string_view key) const = 0;

    /// With this device's registration token for push messages.
    Event<const std::string&> onTokenReceived;
    /// With the sender of a push message.
    Event<const std::string&> onMessageReceived;
};

}  // namespace huevella::platform
