#pragma once

#include <functional>

#include <sys/types.h>

namespace huevella {

/// Runs a function in a copy of this process, which has only the calling thread.
class ChildProcess {
public:
    /// `body` says whether it succeeded.
    explicit ChildProcess(const std::function<bool()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;

    /// Waits for its end. True when it succeeded.
    bool Wait();

private:
    pid_t id = 0;
};

}  // namespace huevella
