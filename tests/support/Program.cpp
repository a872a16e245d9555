/*
 * Runs a shell line with the built programs first on its path and collects output and exit code.
 */
#include "support/Program.h"

#include <cstdio>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/io/Assets.h"

namespace huevella {

ProgramRun RunProgram(const std::string& commandLine) {
    const Path programs = Assets::PathOf("../bin");
    FILE* pipe =
        popen(fmt::format("PATH='{}':$PATH; {} 2>&1", programs.string(), commandLine).c_str(), "r");
    ProgramRun run;
    if (!pipe) return run;
    // An int keeps EOF apart from the byte 255.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) run.output += char(letter);
    // The status stays -1 when the shell is ended by a signal.
    if (const int status = pclose(pipe); WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace huevella
