#pragma once

#include <string_view>

#include "engine/io/Files.h"

/// The files that are built with the programs, by their path below the assets folder.
namespace huevella::Assets {

/// Where the asset lies. The folder is `assets`, beside the folder that holds the program.
Path PathOf(std::string_view asset);

/// Nothing when there is no such asset.
std::optional<Bytes> Read(std::string_view asset);

/// Reads the assets below `prefix` from `folder` from now on.
void Redirect(std::string prefix, Path folder);

}  // namespace huevella::Assets
