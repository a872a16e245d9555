#pragma once

#include <string>

namespace huevella {

struct ProgramRun {
    int status = -1;
    /// Both of its streams.
    std::string output;
};

/// Runs a line of the shell, with our built programs on its path.
ProgramRun RunProgram(const std::string& commandLine);

}  // namespace huevella
