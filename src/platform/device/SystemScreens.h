#pragma once

#include <cstdint>
#include <string>

namespace huevella::platform {

/// Asks the system for one of its own screens.
struct ScreenRequest {
    std::string action;
    std::string uri;
    std::string category;
    std::uint32_t flags = 0;
};

/// False when the system has no such screen. The desktop's stand-in writes the request to the log,
/// and answers as the setting `device.hasSettingsScreen` says.
bool OpenSystemScreen(const ScreenRequest& request);

}  // namespace huevella::platform
