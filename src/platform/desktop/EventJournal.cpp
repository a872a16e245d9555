/*
 * Writes events as one JSON object per line, to a file begun anew with each journal.
 */
#include "platform/desktop/EventJournal.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Application.h"

namespace huevella::platform {

using Json = nlohmann::ordered_json;

EventJournal::EventJournal(std::string_view fileName) {
    // With no data folder the file stays closed, and what Write sends to it is silently dropped.
    if (Application::DataFolder().empty()) return;
    file.open(Application::DataFolder() / fileName, std::ios::trunc);
    if (!file) Log::Warning("Can't write {}", fileName);
}

void EventJournal::Write(std::string_view event, const AnalyticsParameters& parameters) {
    Json line = {{"event", event}, {"params", Json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        Json& slot = line["params"][parameter.name];
        std::visit([&](const auto& value) { slot = value; }, parameter.value);
    }
    // Broken UTF-8 is replaced, where the default would throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);

    // Locked only for the write, so lines from different threads don't mix; endl flushes each one
    // at once.
    std::scoped_lock lock(mutex);
    file << text << std::endl;
}

}  // namespace huevella::platform
