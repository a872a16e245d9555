#pragma once

#include <memory>
#include <string>
#include <vector>

namespace huevella {

class Texture;

/// The places in which the game shows native ads.
enum class NativeAdType { top_banner = 0 };

/// What a layout needs of a native ad. Any part may be missing.
struct NativeAdData {
    std::shared_ptr<Texture> icon;
    std::string headline;
    std::string bodyText;
    double rating = 0;
    std::string cta;
    std::shared_ptr<Texture> adchoice;
    std::string store;
    std::string price;
    std::string advertiserText;
    std::string responesInfo;
    std::vector<std::shared_ptr<Texture>> imageTextures;
};

}  // namespace huevella
