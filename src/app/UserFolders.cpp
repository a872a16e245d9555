/*
 * Finds the user's folders from the XDG variables, with defaults below the home folder. `Data` and
 * `Cache` look at one variable each, while `Pictures` first searches the `user-dirs.dirs` list in
 * the configuration folder.
 */
#include "app/UserFolders.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace huevella::UserFolders {
namespace {

std::optional<Path> FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset, as the XDG rules ask.
    if (!value || !Path(value).is_absolute()) return {};
    return value;
}

Path Home() {
    const auto home = FromEnvironment("HOME");
    if (!home)
        throw std::runtime_error("There is no home folder: name one for the data with --data-dir");
    return *home;
}

Path BaseFolder(const char* variable, const Path& defaultBelowHome) {
    const auto chosen = FromEnvironment(variable);
    // Home is asked for only when needed, so a usable variable works without `HOME`.
    return chosen ? *chosen : Home() / defaultBelowHome;
}

}  // namespace

Path Data() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

Path Cache() {
    return BaseFolder("XDG_CACHE_HOME", ".cache");
}

Path Pictures() {
    constexpr std::string_view ENTRY = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view BELOW_HOME = "$HOME/";

    const Path list = BaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    // A missing list reads as empty and leads to the default.
    std::istringstream lines(Files::ReadText(list).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(ENTRY)) continue;
        // `XDG_PICTURES_DIR="$HOME/Photos"` has its last quote at index 30, so 30 - 18 = 12
        // letters, `$HOME/Photos`, are taken, and the result is `Photos` below the home folder.
        const std::string folder = line.substr(ENTRY.size(), line.rfind('"') - ENTRY.size());
        if (folder.starts_with(BELOW_HOME)) return Home() / folder.substr(BELOW_HOME.size());
        if (folder.starts_with('/')) return folder;
    }
    return Home() / "Pictures";
}

}  // namespace huevella::UserFolders
