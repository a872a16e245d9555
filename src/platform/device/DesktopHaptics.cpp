/*
 * Keeps the haptics played in a bounded list until a caller takes them, which also empties it.
 */
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "platform/device/Haptics.h"

namespace huevella::platform::Haptics {
namespace {

constexpr std::size_t RECORD_LENGTH = 256;

std::vector<Haptic> record;

}  // namespace

void Play(Haptic haptic) {
    if (!Settings::Section("device").value("hasVibrator", true)) return;
    // With 256 entries held, the next one pushes out the oldest.
    if (record.size() == RECORD_LENGTH) record.erase(record.begin());
    record.push_back(haptic);
}

std::vector<Haptic> TakeRecord() {
    return std::exchange(record, {});
}

}  // namespace huevella::platform::Haptics
