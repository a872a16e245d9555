/*
 * Keeps the ad ids up to date across runs: a routine downloads the scrambled document, and
 * AdoptDocument parses it into the settings and then stores it. LoadCachedDynamicID reads that
 * stored copy back through the same parser.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Util/Base64.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

// How the ad-id document is fetched, and kept for later runs.

namespace QuorvaneFoundation {
namespace QuorvaneAppSettingUtils {
namespace {

// Parsing comes first, so an unreadable download never overwrites the good copy of an earlier run.
// What is stored is the scrambled text, which LoadCachedDynamicID must decode and unscramble
// again.
void AdoptDocument(std::string_view scrambled, std::string_view code) {
    if (!QuorvaneAppSettingsLoader::AppSettings().ParseAdSettings(
            XorEncodeString(scrambled, code))) {
        Log::Warning("The downloaded ad ids can't be read; keeping the present ones");
        return;
    }
    QVNData::SetLastSuccessLoadDynamicID(DateTime::Now());
    QVNData::SetRuntimeDynamicIDs(Base64::Encode(scrambled));
}

}  // namespace

Routine LoadAndXorEncodeRuntimeDataCoroutine(std::string runtimeUrl, std::string runtimeCode,
                                             float timeoutSeconds) {
    if (runtimeUrl.empty() || runtimeCode.empty()) co_return;
    co_await FetchRuntimeData(runtimeUrl, runtimeCode, timeoutSeconds);
}

// The strings are taken by value because they must outlive the frames this waits.
Routine FetchRuntimeData(std::string url, std::string runtimeCode, float timeoutSeconds) {
    HttpRequest request;
    request.url = std::move(url);
    const HttpCall call = Http::Send(std::move(request));

    float elapsed = 0;
    while (!call.response.IsDone()) {
        // Time is counted before the wait: with a limit of 1 second and frames of 0.25, the fourth
        // check cancels, after three waits.
        elapsed += Clock::DeltaSeconds();
        if (elapsed >= timeoutSeconds) {
            call.Cancel();
            co_return;
        }
        co_await NextFrame();
    }
    const HttpResponse& response = call.response.Result();
    if (response.Succeeded()) AdoptDocument(response.Text(), runtimeCode);
}

}  // namespace QuorvaneAppSettingUtils

// Needs runtimeCodeAndroid to be loaded already, and to be the code the document was scrambled
// with.
void QuorvaneAppSettings::LoadCachedDynamicID() {
    using QuorvaneAppSettingUtils::XorEncodeString;
    const std::string stored = QVNData::RuntimeDynamicIDs();
    if (stored.empty()) return;
    const auto scrambled = Base64::Decode(stored);
    if (!scrambled || !ParseAdSettings(XorEncodeString(*scrambled, runtimeCodeAndroid))) {
        Log::Warning("The stored ad ids can't be read; using the built-in ones");
    }
}

}  // namespace QuorvaneFoundation
