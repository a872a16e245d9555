#pragma once

#include "QuorvaneFoundation/Config/QuorvaneAppSettings.h"

namespace QuorvaneFoundation::QuorvaneAppSettingsLoader {

/// Read from the app's settings section "QuorvaneAppSettings" on first use.
QuorvaneAppSettings& AppSettings();

/// Both read that section now.
void Init();
void LoadAppSettings();

}  // namespace QuorvaneFoundation::QuorvaneAppSettingsLoader
