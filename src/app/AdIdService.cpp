/*
 * Lets the embedded service play the ad-id server. It scrambles a fixed document with the code
 * from the SDK's settings, serves it under one path and enters the address and the secret in the
 * same settings, from which `QuorvaneSDK` takes the download address and the code.
 */
#include "app/AdIdService.h"

#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"
#include "QuorvaneFoundation/QuorvaneConstants.h"
#include "content/service/ContentService.h"
#include "engine/io/Settings.h"

namespace huevella {
namespace {

using namespace QuorvaneFoundation::QuorvaneAppSettingUtils;

constexpr const char* SECTION = QuorvaneFoundation::QuorvaneConstants::QUORVANE_APP_SETTINGS_NAME;
constexpr const char* PATH = "/v1/ad-ids";
constexpr const char* DOCUMENT = R"({"admob": {
    "appOpen": "downloaded/app-open",
    "banner": "downloaded/banner",
    "nativeAd": {"top_banner": "downloaded/native"}
}})";

void SetUnlessGiven(const char* key, const std::string& value) {
    // Empty counts as not given.
    if (TextAt(Settings::Section(SECTION), key).empty()) {
        Settings::Overlay({{SECTION, {{key, value}}}});
    }
}

}  // namespace

void ServeAdIds(ContentService& service) {
    const ServiceResponse document{
        .contentType = "text/plain; charset=utf-8",
        .body = XorEncodeString(DOCUMENT, TextAt(Settings::Section(SECTION), "runtimeCodeAndroid")),
    };
    // The handler keeps its own copy, scrambled once, so a later change of the code doesn't reach
    // it.
    service.AddRoute({"GET", PATH, [document](const ServiceRequest&) { return document; }});
    SetUnlessGiven("runtimeUrlAndroid", service.Address() + PATH);
    SetUnlessGiven("AndroidAppSecret", service.Secret());
}

}  // namespace huevella
