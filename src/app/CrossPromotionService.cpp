/*
 * Plays the cross-promotion server inside the embedded service: a list with one test ad, its clip,
 * its page, and an address that takes reports. The list and the reports need the app's secret,
 * while the clip and the page are open to whoever follows the links in the list. The settings get
 * the service's address last, after the routes exist.
 */
#include "app/CrossPromotionService.h"

#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/CrossPromotion/CrossPromotionAdManager.h"
#include "QuorvaneFoundation/QuorvaneConstants.h"
#include "content/service/ContentService.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Settings.h"

namespace huevella {
namespace {

using namespace QuorvaneFoundation;

constexpr const char* CLIP_PATH = "/promotion/clip.mp4";
constexpr const char* PAGE_PATH = "/promotion/page";

ServiceResponse AdList(const ServiceRequest& request) {
    // The links start with the service's address as the request gives it, so the clip's link is
    // that address followed by `/promotion/clip.mp4`.
    const nlohmann::json ad{{"id", 1},
                            {"title", "Bouncing Buddies"},
                            {"videoUrl", request.serviceAddress + CLIP_PATH},
                            {"trackingUrl", request.serviceAddress + PAGE_PATH + "?campaign=test"},
                            {"packageBundle", "com.quorvane.buddies"},
                            {"ctaTexts", nlohmann::json::array({"Have a look", "Meet them"})}};
    return {.body = nlohmann::json::array({ad}).dump()};
}

ServiceResponse TakeReport(const ServiceRequest& request) {
    // Bad JSON gives a discarded value instead of an exception, and `contains` is false for
    // whatever isn't an object, so both end in status 400.
    const auto report = nlohmann::json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!report.contains("adId") || !report.contains("type")) return {.status = 400};
    // `dump` takes a value of whichever type: 1 is logged as 1, a string with its quotes.
    Log::Info("Cross-promotion ad {} reported {}", report["adId"].dump(), report["type"].dump());
    return {.body = "{}"};
}

ServiceResponse Clip(const ServiceRequest&) {
    return ServiceResponse::FromFile(Assets::PathOf("promotion/clip.mp4"), "video/mp4");
}

ServiceResponse StorePage(const ServiceRequest&) {
    return {.contentType = "text/plain; charset=utf-8",
            .body = "That was a test ad. There is no such game, and nothing to install.\n"};
}

/// Answers only those who send the app's secret.
auto ForTheApp(ServiceResponse (*answer)(const ServiceRequest&)) {
    // Read once, when the route is made. The handler keeps this copy, so a secret set later would
    // not count.
    const std::string secret = Settings::Section(QuorvaneConstants::QUORVANE_APP_SETTINGS_NAME)
                                   .value("AndroidAppSecret", "");
    return [answer, secret](const ServiceRequest& request) {
        return request.HasSecret(secret) ? answer(request) : ServiceResponse{.status = 401};
    };
}

}  // namespace

void ServeCrossPromotion(ContentService& service) {
    using Manager = CrossPromotionAdManager;
    // When a service is already named, no routes are added either.
    if (!Settings::Section(Manager::SETTINGS_SECTION).value("url", "").empty()) return;

    service.AddRoute({"GET", Manager::ADS_PATH, ForTheApp(AdList)});
    service.AddRoute({"POST", Manager::AD_ACTION_PATH, ForTheApp(TakeReport)});
    service.AddRoute({"GET", CLIP_PATH, Clip});
    service.AddRoute({"GET", PAGE_PATH, StorePage});
    Settings::Overlay({{Manager::SETTINGS_SECTION, {{"url", service.Address()}}}});
}

}  // namespace huevella
