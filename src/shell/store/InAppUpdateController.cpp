/*
 * Checks for an app update as soon as the component is created and starts one when asked. The
 * check first waits for the remote config, which names the latest version, and turns to the store
 * only when the running version is older. `StartUpdate` may be called at any point after creation,
 * because its routine waits for `_loading` to clear.
 */
#include "shell/store/InAppUpdateController.h"

#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "shell/store/DottedVersion.h"

namespace huevella {
namespace {

using QuorvaneFoundation::FirebaseManager;
using QuorvaneFoundation::QVNData;

// When Firebase never comes up, the fetch neither succeeds nor fails.
constexpr double REMOTE_CONFIG_PATIENCE_SECONDS = 30;

// A failed fetch counts as an answer too, so that it ends the wait at once.
bool HasRemoteConfigAnswered() {
    const FirebaseManager& firebase = FirebaseManager::Instance();
    return firebase.IsRemoteConfigFetched() || firebase.IsRemoteConfigFetchError();
}

}  // namespace

void InAppUpdateController::OnCreate() {
    _appUpdateManager = platform::CreateAppUpdateManager();
    StartRoutine(IECheckUpdate());
}

void InAppUpdateController::StartUpdate() {
    StartRoutine(IEStartUpdate());
}

Routine InAppUpdateController::IECheckUpdate() {
    _loading = true;
    const double deadline = Clock::GameSeconds() + REMOTE_CONFIG_PATIENCE_SECONDS;
    while (!HasRemoteConfigAnswered() && Clock::GameSeconds() < deadline) co_await NextFrame();

    // Asked again because the loop also ends at the deadline, and then the latest version is not
    // consulted. A version that does not parse compares as not older, which skips the store as
    // well.
    if (HasRemoteConfigAnswered() &&
        IsOlderVersion(Application::Version(), QVNData::LatestVersion())) {
        const auto request = _appUpdateManager->GetAppUpdateInfo();
        const auto answer = co_await request;
        if (answer.error == platform::StoreError::None) {
            _appUpdateInfoResult = answer.result;
            _isUpdateAvailable =
                answer.result.availability == platform::UpdateAvailability::UpdateAvailable;
        }
    }
    _loading = false;
}

Routine InAppUpdateController::IEStartUpdate() {
    while (_loading) co_await NextFrame();
    // Still false when the wait timed out or the store's answer was an error, so the event covers
    // those cases too.
    if (!_isUpdateAvailable) {
        _onAppNotUpdated.Raise();
        co_return;
    }
    const auto update =
        _appUpdateManager->StartUpdate(_appUpdateInfoResult, {.allowAssetPackDeletion = false});
    co_await update;
    Log::Error("There's an error while self update app");
}

}  // namespace huevella
