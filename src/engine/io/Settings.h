#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// What can be configured without building. Each file settings/NAME.json of the assets is the
/// section NAME. Change them before other threads start; any thread may then read them.
namespace huevella::Settings {

/// An empty object when there is no such section.
const nlohmann::json& Section(std::string_view name);

/// Lays an object of sections over the present ones, key by key.
void Overlay(const nlohmann::json& changes);

}  // namespace huevella::Settings
