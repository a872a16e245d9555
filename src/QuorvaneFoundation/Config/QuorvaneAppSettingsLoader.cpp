/*
 * Keeps one settings object for the whole process, fills it from the app's settings under a lock
 * and hands out a reference to it.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"

#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/QuorvaneConstants.h"
#include "engine/io/Settings.h"

namespace QuorvaneFoundation::QuorvaneAppSettingsLoader {
namespace {

// Recursive because AppSettings holds it while calling LoadAppSettings, which locks it again.
std::recursive_mutex mutex;
QuorvaneAppSettings settings;
bool isLoaded = false;

}  // namespace

QuorvaneAppSettings& AppSettings() {
    std::scoped_lock lock(mutex);
    if (!isLoaded) LoadAppSettings();
    return settings;
}

void Init() {
    LoadAppSettings();
}

void LoadAppSettings() {
    std::scoped_lock lock(mutex);
    const auto& section =
        huevella::Settings::Section(QuorvaneConstants::QUORVANE_APP_SETTINGS_NAME);
    // Leaves isLoaded as it was, so until a section has been found each AppSettings call looks
    // again.
    if (section.empty()) return;
    settings.LoadFields(section);
    isLoaded = true;
}

}  // namespace QuorvaneFoundation::QuorvaneAppSettingsLoader
