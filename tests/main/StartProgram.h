#pragma once

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

namespace huevella {

/// A program that was started, with the reading end of the pipe that its output goes to.
struct StartedProgram {
    pid_t process = 0;
    /// -1 when the program could not be started.
    int output = -1;
};

/// Starts the program `words` names first, with the rest as its arguments and `environment` as its
/// whole environment. Its output stream goes to the pipe, and its error stream too unless
/// `keepErrors`. With `ownGroup` it leads a process group of its own.
inline StartedProgram StartProgram(const std::vector<std::string>& words,
                                   const std::vector<std::string>& environment, bool keepErrors,
                                   bool ownGroup) {
    const auto pointers = [](const std::vector<std::string>& texts) {
        std::vector<char*> line;
        for (const std::string& text : texts) line.push_back(const_cast<char*>(text.data()));
        line.push_back(nullptr);
        return line;
    };
    // Both ends close in every other child, or a reader would wait for children that are not its.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (!keepErrors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (ownGroup) {
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
    }
    StartedProgram started;
    const int failure = posix_spawn(&started.process, words.front().c_str(), &actions, &attributes,
                                    pointers(words).data(), pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        return {};
    }
    started.output = ends[0];
    return started;
}

}  // namespace huevella
