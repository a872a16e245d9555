#pragma once

#include <string>

namespace huevella::platform::DeviceInfo {

/// The system's name and version, such as "Linux 6.1".
std::string OperatingSystem();

/// The kind of device. It says nothing that would tell one from another of its kind.
std::string Model();

}  // namespace huevella::platform::DeviceInfo
