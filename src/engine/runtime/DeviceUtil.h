#pragma once

/// What follows from the size and density of the screen.
namespace huevella::DeviceUtil {

/// The square of the screen's diagonal in inches.
float SQRDeviceDiagonalSizeInInches();

/// True above 6.5 inches, unless the screen is twice as long as it is wide.
bool IsTablet();

/// The height in pixels of an ad banner that suits the screen.
float CalculateBannerHeight();

}  // namespace huevella::DeviceUtil
