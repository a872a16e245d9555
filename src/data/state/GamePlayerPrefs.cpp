/*
 * Keeps two independent marks in the preferences, one for the catalogue and one for the built-in
 * thumbnails, so that taking a new catalogue does not disturb the record of which thumbnails were
 * extracted.
 */
#include "data/state/GamePlayerPrefs.h"

#include "data/state/StringConstants.h"
#include "engine/io/Preferences.h"

namespace huevella::GamePlayerPrefs {

std::string CurrentDataVersion() {
    return Preferences::GetString(StringConstants::PREF_LOCAL_DATA_URL);
}

void SetCurrentDataVersion(std::string_view url) {
    Preferences::SetString(StringConstants::PREF_LOCAL_DATA_URL, url);
}

std::string CurrentBinarySegmentVersion() {
    return Preferences::GetString(StringConstants::PREF_LOCAL_BINARY_SEGMENT_URL);
}

void SetCurrentBinarySegmentVersion(std::string_view url) {
    Preferences::SetString(StringConstants::PREF_LOCAL_BINARY_SEGMENT_URL, url);
}

}  // namespace huevella::GamePlayerPrefs
