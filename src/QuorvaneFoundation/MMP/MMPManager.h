#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// The app's way to the attribution service.
class MMPManager : public Owner {
public:
    static MMPManager& Instance();

    /// Set it before `Initialize`.
    void SetDeferredDeepLinkCallback(Callback<const std::string&> callback);

    /// Starts the service, and makes its id of this device the analytics user id once there is one.
    void Initialize();

    /// Tracks the event with that token, unless it is empty. Any thread may call it.
    void LogEvent(std::string_view eventName);

    /// Answers on the main thread, in a later frame.
    void GetAdvertisingId(Callback<const std::string&> callback);

    std::string AppsFlyerDevKey() const;
    std::string AppsFlyerAppId() const;

    /// This platform never asks for leave to track.
    std::int64_t AttRequestedTimestamp() const { return 0; }
    bool AttRequesting() const { return false; }

private:
    MMPManager() = default;

    void AdoptDeviceIdWhenAssigned();

    Callback<const std::string&> _deferredDeepLinkCallback;
};

}  // namespace QuorvaneFoundation
