#pragma once

#include <string_view>

#include "engine/image/Bitmap.h"

/// The device's picture gallery. On a desktop its albums are folders among the user's pictures,
/// and the setting `gallery.permission` ("granted", "ask" or "denied") stands for the user's
/// answer.
namespace huevella::platform::Gallery {

bool HasWritePermission();
/// Asks the user, and is true when the permission is granted.
bool RequestWritePermission();

/// Adds the image to the album, under a name that no other image there has. False when it was not
/// written. `name` has no extension, and may be any text.
[[nodiscard]] bool SaveImage(const Bitmap& image, std::string_view album, std::string_view name);

}  // namespace huevella::platform::Gallery
