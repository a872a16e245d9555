/*
 * Starts the Adjust attribution service, sends event tokens to it and gives its device id to
 * Firebase as the user id. `Initialize` hands the stored deep-link callback over in the start
 * configuration, so a callback set later doesn't reach Adjust. The id may not exist yet at that
 * moment, so a timer asks again until it does.
 */
#include "QuorvaneFoundation/MMP/MMPManager.h"

#include "QuorvaneFoundation/Common/OnMainThread.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "engine/async/Timer.h"
#include "engine/runtime/Application.h"
#include "platform/attribution/Adjust.h"

namespace QuorvaneFoundation {

using platform::Adjust;
using platform::AdjustConfig;

constexpr double DEVICE_ID_POLL_SECONDS = 0.2;

MMPManager& MMPManager::Instance() {
    // Built on the first call. C++ runs this construction once, even when several threads arrive
    // together, as they may through `LogEvent`.
    static MMPManager s_instance;
    return s_instance;
}

void MMPManager::SetDeferredDeepLinkCallback(Callback<const std::string&> callback) {
    _deferredDeepLinkCallback = std::move(callback);
}

void MMPManager::Initialize() {
    Adjust::Instance().start({
        .appToken = QuorvaneAppSettingsLoader::AppSettings().AdjustToken(),
        .environment = AdjustConfig::Environment::Production,
        .allowSuppressLogLevel = true,
        .logLevel = AdjustConfig::Logging::ErrorsOnly,
        .launchDeferredDeeplink = bool(_deferredDeepLinkCallback),
        .onDeferredDeeplink = _deferredDeepLinkCallback,
        .sendInBackground = true,
    });
    AdoptDeviceIdWhenAssigned();
}

void MMPManager::AdoptDeviceIdWhenAssigned() {
    const std::string adid = Adjust::Instance().getAdid();
    if (adid.empty()) {
        // A try that finds no id books one more, 0.2 seconds later, with no limit on the count.
        // The first id found ends the chain.
        Timer::After(DEVICE_ID_POLL_SECONDS, {*this, &MMPManager::AdoptDeviceIdWhenAssigned});
    } else {
        FirebaseManager::Instance().SetFirebaseUserId(adid);
    }
}

void MMPManager::LogEvent(std::string_view eventName) {
    if (!eventName.empty()) Adjust::Instance().trackEvent(eventName);
}

void MMPManager::GetAdvertisingId(Callback<const std::string&> callback) {
    Adjust::Instance().getAdvertisingId(ContinueOnMainThread(std::move(callback)));
}

std::string MMPManager::AppsFlyerDevKey() const {
    return QuorvaneAppSettingsLoader::AppSettings().AppsFlyerDevKey;
}

std::string MMPManager::AppsFlyerAppId() const {
    return Application::Id();
}

}  // namespace QuorvaneFoundation
