#include "QuorvaneFoundation/CrossPromotion/QVNAd.h"

#include <nlohmann/json.hpp>

namespace QuorvaneFoundation {

void from_json(const nlohmann::json& json, QVNAd& ad) {
    const auto& members = json.get_ref<const nlohmann::json::object_t&>();
    const auto read = [&](const char* name, auto& field) {
        const auto member = members.find(name);
        if (member != members.end() && !member->second.is_null()) member->second.get_to(field);
    };
    read("id", ad.id);
    read("title", ad.title);
    read("videoUrl", ad.videoUrl);
    read("trackingUrl", ad.trackingUrl);
    read("packageBundle", ad.packageBundle);
    read("ctaTexts", ad.ctaTexts);
}

}  // namespace QuorvaneFoundation
