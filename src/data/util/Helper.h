#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"

namespace huevella {

struct Bitmap;
class SceneObject;
class Texture;

namespace Helper {

/// Throws when the file is missing or can't be read.
Bytes ReadFile(const Path& path);
/// Reads on a worker thread. It gives nothing when that fails.
Signal<std::optional<Bytes>> ReadFileAsync(Path path);
/// Replace the whole file, and ignore a failure.
void WriteBytes(const Path& path, ByteView data,
                Files::Durability durability = Files::Durability::Atomic);
Signal<> WriteBytesAsync(Path path, Bytes data);

/// A texture of a PNG, with its transparency and without smoothing. Null when it doesn't decode.
std::shared_ptr<Texture> CreateTextureFromBytes(ByteView bytes);
/// The same for an image that was decoded elsewhere.
std::shared_ptr<Texture> CreateTexture(Bitmap image);

/// Routines that call `action` once: after game time, after real time, or when `condition` holds.
Routine StartAction(Callback<> action, float timeDelay);
Routine StartActionRealtime(Callback<> action, float timeDelay);
Routine StartAction(Callback<> action, std::function<bool()> condition);

/// "59:07" up to an hour, then "01:02:03".
std::string getFormattedTimeFromSeconds(std::int64_t seconds);
/// "59m 07s" up to an hour, "01h 02m 03s" up to a day, then "01d 02h 03m".
std::string getFormattedDateTimeFromSeconds(std::int64_t seconds);
/// Reads exactly "yyyy-MM-dd HH:mm:ss". Anything else gives the earliest date there is.
DateTime ParseDateTimeFromString(std::string_view text);
double TimeSpanTotalSeconds(DateTime newDate, DateTime oldDate);
/// True when `newDate` falls on a later calendar day.
bool TimeOnDay(DateTime newDate, DateTime oldDate);
bool IsSameDay(DateTime newDate, DateTime oldDate);

/// The unescaped pairs of "?a=1&b=2". Nothing for an empty text.
std::optional<std::map<std::string, std::string>> ParseQueryString(std::string_view query);

/// Turns `target` this frame's share of the way until its underside faces `direction`.
void LookAtToDirection(Vec2 direction, SceneObject& target, float speed);

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Random::Int(i, count)]);
}

}  // namespace Helper
}  // namespace huevella
