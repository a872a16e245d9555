#pragma once

#include <vector>

namespace huevella::platform {

enum class Haptic { Vibration, LightImpact, MediumImpact };

/// The device's vibration motor. A desktop has none, so its stand-in keeps a record instead.
namespace Haptics {

/// Does nothing when the setting `device.hasVibrator` is false.
void Play(Haptic haptic);

/// The latest of those played since the last call, oldest first.
std::vector<Haptic> TakeRecord();

}  // namespace Haptics
}  // namespace huevella::platform
