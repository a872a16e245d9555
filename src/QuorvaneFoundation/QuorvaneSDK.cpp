/*
 * Sets up the SDK when its component is created: it takes hold of the long-lived services, loads
 * the cached ad ids, and starts a download if the last successful one is over an hour old.
 * `_isRuntimeApiLoaded` is static, so other code can ask without an instance whether the wait for
 * the ids is over.
 */
#include "QuorvaneFoundation/QuorvaneSDK.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Common/QVNMainThreadDispatcher.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Network/RestClient.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"

namespace QuorvaneFoundation {

constexpr std::chrono::hours AD_IDS_FRESH_FOR{1};
constexpr float DOWNLOAD_TIMEOUT_SECONDS = 3;

void QuorvaneSDK::OnCreate() {
    _adsMediationController = AdsMediationController::Instance();
    _mainThreadDispatcher = QVNMainThreadDispatcher::Instance();
    // A default `DateTime` stands for no stored date, so the first run's date is written and later
    // runs keep it.
    if (QVNData::FirstOpenDate() == DateTime()) QVNData::SetFirstOpenDate(DateTime::Now());
    Object().KeepAcrossScenes();
    Object().Add<RestClient>();

    QuorvaneAppSettingsLoader::AppSettings().LoadCachedDynamicID();
    // Ids from 40 minutes ago are used as they are; from 61 minutes ago, they are downloaded
    // again.
    if (DateTime::Now() - QVNData::LastSuccessLoadDynamicID() > AD_IDS_FRESH_FOR) {
        StartRoutine(DownloadAdIds());
    } else {
        _isRuntimeApiLoaded = true;
    }
}

Routine QuorvaneSDK::DownloadAdIds() {
    _isRuntimeApiLoaded = false;
    // Offline, the routine goes straight on to the flag, with the cached ids loaded before.
    if (Application::IsNetworkReachable()) {
        const QuorvaneAppSettings& settings = QuorvaneAppSettingsLoader::AppSettings();
        co_await QuorvaneAppSettingUtils::LoadAndXorEncodeRuntimeDataCoroutine(
            settings.runtimeUrlAndroid, settings.runtimeCodeAndroid, DOWNLOAD_TIMEOUT_SECONDS);
    }
    _isRuntimeApiLoaded = true;
}

}  // namespace QuorvaneFoundation
