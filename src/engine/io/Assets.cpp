/*
 * Maps asset names to paths, either below the program's own assets folder or below a folder that
 * stands in for the first part of the name.
 */
#include "engine/io/Assets.h"

#include <map>

namespace huevella::Assets {
namespace {

std::map<std::string, Path, std::less<>> redirections;

const Path& Folder() {
    static const Path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

}  // namespace

Path PathOf(std::string_view asset) {
    // Without a slash this is the whole name. If `art` is redirected to `/tmp/x`, `art/a.png`
    // becomes `/tmp/x/a.png`, and `art` becomes `/tmp/x` itself.
    const std::string_view prefix = asset.substr(0, asset.find('/'));
    const auto redirected = redirections.find(prefix);
    if (redirected == redirections.end()) return Folder() / asset;
    return prefix == asset ? redirected->second
                           : redirected->second / asset.substr(prefix.size() + 1);
}

std::optional<Bytes> Read(std::string_view asset) {
    return Files::Read(PathOf(asset));
}

void Redirect(std::string prefix, Path folder) {
    redirections[std::move(prefix)] = std::move(folder);
}

}  // namespace huevella::Assets
