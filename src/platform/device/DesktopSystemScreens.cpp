/*
 * Logs a request for a system screen and reports success, unless the setting says there is no such
 * screen; then nothing is logged.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "platform/device/SystemScreens.h"

namespace huevella::platform {

bool OpenSystemScreen(const ScreenRequest& request) {
    if (!Settings::Section("device").value("hasSettingsScreen", true)) return false;
    Log::Info("System screen {} for {} ({}, flags {:#x})", request.action, request.uri,
              request.category, request.flags);
    return true;
}

}  // namespace huevella::platform
