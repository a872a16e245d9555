/*
 * Gathers small helpers for files, textures, delayed calls, query strings and turning objects. The
 * asynchronous file calls move their arguments into a worker task, so the caller needs to keep
 * nothing alive. The delayed calls are routines and do nothing until they are started.
 */
#include "data/util/Helper.h"

#include <stdexcept>

#include "engine/async/Worker.h"
#include "engine/core/Clock.h"
#include "engine/net/Url.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace huevella::Helper {

Bytes ReadFile(const Path& path) {
    if (auto bytes = Files::Read(path)) return std::move(*bytes);
    throw std::runtime_error("Cannot read " + path.string());
}

Signal<std::optional<Bytes>> ReadFileAsync(Path path) {
    return ComputeOnWorker([path = std::move(path)] { return Files::Read(path); });
}

void WriteBytes(const Path& path, ByteView data, Files::Durability durability) {
    std::ignore = Files::Write(path, data, durability);
}

Signal<> WriteBytesAsync(Path path, Bytes data) {
    // The signal also completes after a failed write, so a waiter learns only that the attempt is
    // over.
    return ComputeOnWorker([path = std::move(path), data = std::move(data)] {
        WriteBytes(path, data);
        return std::monostate();
    });
}

std::shared_ptr<Texture> CreateTextureFromBytes(ByteView bytes) {
    auto image = DecodePng(bytes);
    return image ? CreateTexture(std::move(*image)) : nullptr;
}

std::shared_ptr<Texture> CreateTexture(Bitmap image) {
    return std::make_shared<Texture>(std::move(image), Filter::Nearest);
}

// Even a delay of 0 waits for one frame. The condition overload below may call its action at once.
Routine StartAction(Callback<> action, float timeDelay) {
    co_await Seconds(timeDelay);
    action();
}

Routine StartActionRealtime(Callback<> action, float timeDelay) {
    co_await RealSeconds(timeDelay);
    action();
}

Routine StartAction(Callback<> action, std::function<bool()> condition) {
    co_await Until(condition);
    action();
}

// For "?a=1&b=2" the first pass takes "a=1" and leaves "b=2", and the second leaves nothing. A
// lone "?" gives an empty map, and a repeated key keeps its last value.
std::optional<std::map<std::string, std::string>> ParseQueryString(std::string_view query) {
    if (query.empty()) return std::nullopt;
    if (query.starts_with('?')) query.remove_prefix(1);

    std::map<std::string, std::string> values;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        // The last pair has no '&' after it; the minimum keeps the cut within the text.
        query.remove_prefix(std::min(pair.size() + 1, query.size()));
        if (pair.empty()) continue;
        const std::string_view key = pair.substr(0, pair.find('='));
        // Without '=' the value is empty. Only the first '=' splits, so "a=b=c" gives "b=c".
        const std::string_view value = pair.substr(std::min(key.size() + 1, pair.size()));
        // Unescaping comes after splitting, so that an escaped '&' or '=' stays part of the text.
        values[Url::Unescape(key)] = Url::Unescape(value);
    }
    return values;
}

void LookAtToDirection(Vec2 direction, SceneObject& target, float speed) {
    // The quarter turn makes straight down the unrotated pose: (0, -1) has the angle -90 degrees
    // and gives 0.
    const float radians = std::atan2(direction.y, direction.x) + PI / 2;
    // The clamp stops a long frame from turning past the goal.
    const float share = std::clamp(Clock::DeltaSeconds() * speed, 0.0f, 1.0f);
    target.SetRotation(
        glm::slerp(target.Rotation(), glm::angleAxis(radians, Vec3(0, 0, 1)), share));
}

}  // namespace huevella::Helper
