#pragma once

#include <string>
#include <string_view>

/// What the data store remembers in the preferences.
namespace huevella::GamePlayerPrefs {

/// The address of the catalogue that was taken last. Empty while there is no local one.
std::string CurrentDataVersion();
void SetCurrentDataVersion(std::string_view url);

/// Names the set of built-in thumbnails that was extracted last.
std::string CurrentBinarySegmentVersion();
void SetCurrentBinarySegmentVersion(std::string_view url);

}  // namespace huevella::GamePlayerPrefs
