#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The preferences, with truth values and dates as well.
namespace huevella::SDKPlayerPrefs {

/// A missing key is given the default for good.
bool GetBoolean(std::string_view key, bool defaultValue);
void SetBoolean(std::string_view key, bool value);

/// Local times. One that can't be read counts as missing.
DateTime GetDateTime(std::string_view key, DateTime defaultValue);
void SetDateTime(std::string_view key, DateTime value);

int GetInt(std::string_view key, int defaultValue);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string_view defaultValue);
void SetString(std::string_view key, std::string_view value);

}  // namespace huevella::SDKPlayerPrefs
