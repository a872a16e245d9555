#pragma once

#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "engine/runtime/Screen.h"

namespace huevella {

/// What the command line says about one run of the game. An empty value means the default.
struct Options {
    Path dataDir;
    ScreenFormat screen;
    std::string service;
    Path content;
    Path settings;
    bool offline = false;
    std::string link;
};

/// Reads "540x960@220". Nothing when it is malformed, or no screen could be like that.
std::optional<ScreenFormat> ParseScreenFormat(const std::string& text);

}  // namespace huevella
