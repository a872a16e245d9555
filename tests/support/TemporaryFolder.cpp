/*
 * Makes a uniquely named folder under the system's temporary one and deletes it at the end.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>

namespace huevella {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "huevella-XXXXXX";
    // mkdtemp writes the final name over the X's in place.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace huevella
