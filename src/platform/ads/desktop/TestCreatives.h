#pragma once

#include "platform/ads/NativeAds.h"

namespace huevella::platform {

/// The content of the test ad with that number. They come in turn with an icon and an image, with
/// only the one, with only the other, and with neither.
NativeAdAssets TestCreative(int number, const std::string& adUnitId);

}  // namespace huevella::platform
