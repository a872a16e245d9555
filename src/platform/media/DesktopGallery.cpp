/*
 * Saves images as PNG files in album folders, provided that the setting or an earlier request
 * grants permission. Album and image names are made into valid path components first, and the
 * image name is then numbered until it is unused.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "engine/runtime/Application.h"
#include "platform/media/FileNames.h"
#include "platform/media/Gallery.h"

namespace huevella::platform::Gallery {
namespace {

bool grantedOnRequest = false;

bool PermissionIs(std::string_view answer) {
    return Settings::Section("gallery").value("permission", "granted") == answer;
}

Path UnusedPath(const Path& folder, std::string name) {
    if (name.empty()) name = "Picture";
    Path path = folder / (name + ".png");
    // When "Sky.png" and "Sky (2).png" exist, the result is "Sky (3).png".
    for (int copy = 2; Files::Exists(path); ++copy) {
        path = folder / fmt::format("{} ({}).png", name, copy);
    }
    return path;
}

}  // namespace

bool HasWritePermission() {
    return PermissionIs("granted") || grantedOnRequest;
}

bool RequestWritePermission() {
    grantedOnRequest = PermissionIs("ask");
    return HasWritePermission();
}

bool SaveImage(const Bitmap& image, std::string_view album, std::string_view name) {
    if (!HasWritePermission()) return false;
    // Otherwise `SafeFileName` would turn the closing slash of "Album/" into an underscore.
    if (album.ends_with('/')) album.remove_suffix(1);
    const Path folder = Application::PicturesFolder() / SafeFileName(album);
    return Files::Write(UnusedPath(folder, SafeFileName(name)), EncodePng(image),
                        Files::Durability::Synced);
}

}  // namespace huevella::platform::Gallery
