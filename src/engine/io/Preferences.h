#pragma once

#include <string>
#include <string_view>

#include "engine/io/Files.h"

/// Small values that outlast the run. A key that is missing, or holds another type, gives the
/// fallback. Changes reach the disk by the end of the frame. Main thread only.
namespace huevella::Preferences {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);

/// Forgets what it holds and reads `file`. A damaged one is set aside.
void Open(const Path& file);

/// Writes the file if anything has changed. After a failure it waits a while before trying again.
void Flush();

/// Makes a last try at writing the file, and lets go of it.
void Close();

}  // namespace huevella::Preferences
