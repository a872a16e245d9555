/*
 * Forks the test process, runs the body in the child and reports its success through the exit
 * code.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Guard.h"

namespace huevella {

ChildProcess::ChildProcess(const std::function<bool()>& body) {
    // Text still buffered here would be copied into the child and written twice.
    std::fflush(nullptr);
    id = fork();
    if (id < 0) throw std::runtime_error("No process can be started");
    if (id > 0) return;

    bool succeeded = false;
    Guarded([&] { succeeded = body(); });
    std::fflush(nullptr);
    // What the parent made, its temporary folders above all, is the parent's to clear away.
    _exit(succeeded ? 0 : 1);
}

ChildProcess::~ChildProcess() {
    if (id == 0) return;
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    if (id > 0) kill(id, signal);
}

bool ChildProcess::Wait() {
    int status = 0;
    // Clearing the id first keeps later calls from signalling or awaiting a process number that
    // may be reused.
    return id > 0 && waitpid(std::exchange(id, 0), &status, 0) > 0 && status == 0;
}

}  // namespace huevella
