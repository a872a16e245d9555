#pragma once

#include <string>

/// Where things lie in a folder of packed pictures. The service has them at the same addresses.
namespace huevella::PackedLayout {

constexpr const char* CATALOGUE = "catalogue.bin";
constexpr const char* LEVELS = "levels";
constexpr const char* THUMBNAILS = "thumbnails";

inline std::string Level(int pictureId) {
    return std::string(LEVELS) + "/" + std::to_string(pictureId) + ".assetbundle";
}

inline std::string Thumbnail(int pictureId) {
    return std::string(THUMBNAILS) + "/" + std::to_string(pictureId) + ".png";
}

}  // namespace huevella::PackedLayout
