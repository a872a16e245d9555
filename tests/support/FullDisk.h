#pragma once

#include <csignal>

#include <sys/resource.h>

namespace huevella {

/// While it lives, writing past that many bytes of any file fails, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t roomBytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{roomBytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

}  // namespace huevella
