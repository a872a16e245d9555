#pragma once

namespace huevella::PlatformUtil {

/// The screen's density in whole dots per inch.
int getDpi();

/// Opens the system's settings for this app.
void OpenAppSettings();

}  // namespace huevella::PlatformUtil
