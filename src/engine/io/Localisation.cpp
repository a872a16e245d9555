/*
 * Looks a term up under "terms", language and term in the settings; a slash inside the term stays
 * part of the key.
 */
#include "engine/io/Localisation.h"

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"

namespace huevella {

std::string Translate(std::string_view term) {
    const auto& settings = Settings::Section("localisation");
    const auto entry = nlohmann::json::json_pointer("/terms") / settings.value("language", "en") /
                       std::string(term);
    return settings.value(entry, std::string(term));
}

}  // namespace huevella
