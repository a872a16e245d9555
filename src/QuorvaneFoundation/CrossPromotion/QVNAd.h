#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QuorvaneFoundation {

/// An ad for another of the maker's apps, as the service sends it.
struct QVNAd {
    int id = 0;
    std::string title;
    std::string videoUrl;
    /// What a click opens. It has a query already, to which the context is added.
    std::string trackingUrl;
    std::string packageBundle;
    std::vector<std::string> ctaTexts;
};

/// A member that is missing or null is left empty; one of the wrong type or range throws.
void from_json(const nlohmann::json& json, QVNAd& ad);

}  // namespace QuorvaneFoundation
