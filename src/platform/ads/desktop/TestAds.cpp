/*
 * Decides what the test networks offer, from a fixed table of names and revenues and from the
 * settings section, which is asked anew on each query. HasFill answers for loads and FailsToShow
 * for shows; CanAppear joins the two.
 */
#include "platform/ads/desktop/TestAds.h"

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "engine/runtime/Application.h"
#include "platform/device/PlatformUtil.h"

namespace huevella::platform::TestAds {
namespace {

struct Stock {
    std::string_view name;
    std::string_view title;
    std::int64_t revenueMicros;
};

/// In the order of `AdFormat`.
constexpr Stock STOCK[] = {
    {"app_open", "App open", 4000},
    {"banner", "Banner", 200},
    {"mrec", "Medium rectangle", 500},
    {"interstitial", "Interstitial", 6000},
    {"rewarded", "Rewarded video", 12000},
    {"rewarded_interstitial", "Rewarded interstitial", 9000},
    {"native", "Native", 800},
};

// The format's value is the index into STOCK, so a new format needs a row at its own place there.
const Stock& StockOf(AdFormat format) {
    return STOCK[static_cast<int>(format)];
}

bool IsListed(const char* list, AdFormat format) {
    const nlohmann::json& section = Settings::Section("ads");
    const auto names = section.find(list);
    // When the section lacks the list, no format counts as listed, so nothing fails unless the
    // settings ask for it.
    return names != section.end() && std::count(names->begin(), names->end(), NameOf(format)) > 0;
}

}  // namespace

std::string_view NameOf(AdFormat format) {
    return StockOf(format).name;
}

std::string_view TitleOf(AdFormat format) {
    return StockOf(format).title;
}

double LoadSeconds() {
    // Without the setting a load has no delay.
    return Settings::Section("ads").value("loadSeconds", 0.0);
}

bool HasFill(AdFormat format) {
    return Application::IsNetworkReachable() && !IsListed("noFill", format);
}

bool FailsToShow(AdFormat format) {
    return IsListed("failToShow", format);
}

bool CanAppear(AdFormat format) {
    return HasFill(format) && !FailsToShow(format);
}

AdValue RevenueOf(AdFormat format) {
    // In millionths of a dollar: 12000 is 0.012 USD.
    return {StockOf(format).revenueMicros, "USD"};
}

float PixelsPerUnit() {
    return static_cast<float>(PlatformUtil::getDpi()) / 160;
}

}  // namespace huevella::platform::TestAds
