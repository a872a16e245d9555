#pragma once

#include <functional>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace huevella {

/// The body of a `main` that takes the game's options, and those that `addOwnOptions` declares.
/// Whatever goes wrong, `run` included, gives one line on the error stream and a non-zero status.
int RunWithOptions(int argc, char** argv, const std::string& description,
                   const std::function<void(const Options&)>& run,
                   const std::function<void(CLI::App&)>& addOwnOptions = {});

}  // namespace huevella
