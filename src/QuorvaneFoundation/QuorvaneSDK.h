#pragma once

#include "engine/scene/Component.h"

namespace QuorvaneFoundation {
using namespace huevella;

class AdsMediationController;
class QVNMainThreadDispatcher;

/// The SDK's root, for the first scene. It brings up the long-lived services and keeps the
/// downloaded ad ids fresh.
class QuorvaneSDK : public Component {
public:
    /// True once the ad ids are settled for this run, whether or not a download succeeded.
    static bool IsRuntimeApiLoaded() { return _isRuntimeApiLoaded; }

protected:
    void OnCreate() override;

private:
    Routine DownloadAdIds();

    /// The long-lived services that it brought up.
    Handle<AdsMediationController> _adsMediationController;
    Handle<QVNMainThreadDispatcher> _mainThreadDispatcher;
    static inline bool _isRuntimeApiLoaded = false;
};

}  // namespace QuorvaneFoundation
