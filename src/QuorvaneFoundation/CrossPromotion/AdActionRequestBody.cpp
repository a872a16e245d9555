/*
 * Builds the body of an impression or click report and turns it into JSON. Both builder methods go
 * through one helper, which adds the system version, app version and device model to what the
 * caller passes in. ToJson then writes all the fields as one object.
 */
#include "QuorvaneFoundation/CrossPromotion/AdActionRequestBody.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Application.h"
#include "platform/device/DeviceInfo.h"

namespace QuorvaneFoundation {
using namespace huevella;
namespace {

AdActionRequestBody Create(const char* type, int adId, const std::string& advertisingId,
                           const std::string& placement) {
    return {.adId = adId,
            .type = type,
            .advertisingId = advertisingId,
            .osVersion = platform::DeviceInfo::OperatingSystem(),
            .appVersion = Application::Version(),
            .deviceModel = platform::DeviceInfo::Model(),
            .placement = placement};
}

}  // namespace

AdActionRequestBody AdActionRequestBody::Builder::CreateImpression(int adId,
                                                                   const std::string& advertisingId,
                                                                   const std::string& placement) {
    // Takes the same parameters as CreateClick, so that CrossPromotionAdManager::Report can be
    // handed either one as a function pointer.
    return Create("impression", adId, advertisingId, placement);
}

AdActionRequestBody AdActionRequestBody::Builder::CreateClick(int adId,
                                                              const std::string& advertisingId,
                                                              const std::string& placement) {
    return Create("click", adId, advertisingId, placement);
}

std::string AdActionRequestBody::ToJson() const {
    // The ordered kind keeps the members as listed, adId first and placement last, where plain
    // json would sort them by name.
    const nlohmann::ordered_json json{{"adId", adId},
                                      {"type", type},
                                      {"advertisingId", advertisingId},
                                      {"osVersion", osVersion},
                                      {"appVersion", appVersion},
                                      {"deviceModel", deviceModel},
                                      {"placement", placement}};
    // Gives a single line without indentation. A string that is not valid UTF-8 makes dump throw.
    return json.dump();
}

}  // namespace QuorvaneFoundation
