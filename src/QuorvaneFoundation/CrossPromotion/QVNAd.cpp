/*
 * Reads one ad from a JSON object, leaving a field as it was when its member is missing or null.
 */
#include "QuorvaneFoundation/CrossPromotion/QVNAd.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace QuorvaneFoundation {

void from_json(const nlohmann::json& json, QVNAd& ad) {
    // Throws if the value is not an object, before any field is touched.
    const auto& members = json.get_ref<const nlohmann::json::object_t&>();
    const auto read = [&](const char* name, auto& field) {
        const auto member = members.find(name);
        if (member != members.end() && !member->second.is_null()) member->second.get_to(field);
    };
    // Read as a double so that the range can be checked before the cast, which would be undefined
    // for a value outside int. 3000000000 throws, while 7.9 becomes 7.
    double id = 0;
    read("id", id);
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
        constexpr int NUMBER_OVERFLOW = 406;
        throw nlohmann::json::out_of_range::create(NUMBER_OVERFLOW, "the id is too large", &json);
    }
    ad.id = static_cast<int>(id);
    read("title", ad.title);
    read("videoUrl", ad.videoUrl);
    read("trackingUrl", ad.trackingUrl);
    read("packageBundle", ad.packageBundle);
    read("ctaTexts", ad.ctaTexts);
}

}  // namespace QuorvaneFoundation
