#pragma once

#include "engine/io/Files.h"

namespace huevella {

/// A new, empty folder that is removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Get() const { return path; }
    Path operator/(const Path& name) const { return path / name; }

private:
    Path path;
};

}  // namespace huevella
