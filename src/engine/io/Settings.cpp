/*
 * Keeps all sections in one JSON object, filled on first use from the settings directory. Section
 * hands out references into it, so an Overlay can change what a caller still holds.
 */
#include "engine/io/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"

namespace huevella::Settings {
namespace {

using nlohmann::json;

json ReadBuiltIn() {
    json sections = json::object();
    for (const auto& file : std::filesystem::directory_iterator(Assets::PathOf("settings"))) {
        sections[file.path().stem().string()] = json::parse(Files::ReadText(file).value());
    }
    return sections;
}

json& Sections() {
    static json sections = ReadBuiltIn();
    return sections;
}

}  // namespace

const json& Section(std::string_view name) {
    static const json empty = json::object();
    const auto found = Sections().find(name);
    return found != Sections().end() && found->is_object() ? *found : empty;
}

void Overlay(const json& changes) {
    // A merge patch goes into nested objects, replaces arrays whole, and removes a key whose new
    // value is null.
    Sections().merge_patch(changes);
}

}  // namespace huevella::Settings
