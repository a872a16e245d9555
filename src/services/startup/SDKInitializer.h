#pragma once

#include <any>
#include <string>

#include "engine/scene/Component.h"

namespace huevella {

/// Brings the outside services up, one in each of its first frames, and counts the launch.
class SDKInitializer : public Component {
public:
    /// The newest one.
    static inline Handle<SDKInitializer> instance;

    bool isPendingDeeplink = false;

    /// Moves the launch counters on and publishes them as the user property "session_id".
    void SetupSessionTimeCount();

    /// Tells the event bus that a link's bonus is to be opened.
    void OpenBonusCategory(const std::any& o = {});

    /// The game acts on neither a link from before its installation nor the answer about tracking.
    void DeferredDeeplinkCallback(const std::string& /*deeplinkURL*/) {}
    void OnRequestATTCompleted(int /*status*/) {}

protected:
    void OnCreate() override { instance = *this; }
    void OnStart() override { StartRoutine(StartServices()); }

private:
    Routine StartServices();
};

}  // namespace huevella
