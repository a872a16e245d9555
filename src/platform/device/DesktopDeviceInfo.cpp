/*
 * Builds the texts for system and model from what `uname` reports, so a machine of type "x86_64"
 * gives the model "Desktop x86_64".
 */
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/device/DeviceInfo.h"

namespace huevella::platform::DeviceInfo {
namespace {

utsname Names() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string OperatingSystem() {
    const utsname names = Names();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Model() {
    return fmt::format("Desktop {}", Names().machine);
}

}  // namespace huevella::platform::DeviceInfo
