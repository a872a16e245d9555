#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace huevella {

/// Finds out, when it is created, whether the store has a newer version, and updates on request.
class InAppUpdateController : public Component {
public:
    /// Raised by `StartUpdate` when there is no update.
    Event<> _onAppNotUpdated;

    /// True while the check runs.
    bool Loading() const { return _loading; }
    /// Waits for the check and acts on its result.
    void StartUpdate();

protected:
    void OnCreate() override;

private:
    Routine IECheckUpdate();
    Routine IEStartUpdate();

    std::unique_ptr<platform::AppUpdateManager> _appUpdateManager;
    platform::AppUpdateInfo _appUpdateInfoResult;
    bool _loading = false;
    bool _isUpdateAvailable = false;
};

}  // namespace huevella
