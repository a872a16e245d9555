/*
 * Holds the preferences as one JSON object in memory, which the getters read and the setters
 * change. Setters only raise a flag; Flush and Close do the writing, so many changes share one
 * write. Open replaces the whole state and has to come first, since without a path nothing is
 * written.
 */
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace huevella::Preferences {
namespace {

using nlohmann::json;

constexpr double RETRY_SECONDS = 5;

json values = json::object();
/// Empty while there is nowhere safe to write.
Path path;
bool changed = false;
double nextTrySeconds = 0;

void Set(std::string_view key, json value) {
    json& stored = values[std::string(key)];
    // A new key starts as null here and so counts as a change; storing an equal value causes no
    // write.
    changed |= stored != value;
    stored = std::move(value);
}

void WriteChanges() {
    if (!changed || path.empty()) return;
    // With the default handler, a string that is not valid UTF-8 would throw here.
    const std::string text = values.dump(1, '\t', false, json::error_handler_t::replace);
    if (Files::Write(path, AsBytes(text), Files::Durability::Synced)) {
        changed = false;
    } else {
        Log::Warning("The preferences could not be written to {}", path.string());
        nextTrySeconds = Clock::RealSeconds() + RETRY_SECONDS;
    }
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>()
                                                       : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool Has(std::string_view key) {
    return values.contains(key);
}

void Open(const Path& file) {
    path = file;
    changed = false;
    nextTrySeconds = 0;
    // Without exceptions, bad or empty text gives a discarded value, which is no object.
    values = json::parse(Files::ReadText(file).value_or(""), nullptr, false);
    if (values.is_object()) return;

    values = json::object();
    if (!Files::Exists(file)) return;
    Log::Warning("The preferences in {} are damaged; starting from the defaults", file.string());
    // With no path, later writes cannot replace the damaged file that is still there.
    if (!Files::SetAside(file)) path.clear();
}

void Flush() {
    if (Clock::RealSeconds() >= nextTrySeconds) WriteChanges();
}

void Close() {
    // Skips the waiting time that Flush keeps to.
    WriteChanges();
    path.clear();
}

}  // namespace huevella::Preferences
