/*
 * Picks one upper-case title from a category's localised names.
 */
#include "data/records/Catalogue.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/io/Localisation.h"

namespace huevella {

std::string CloudCategory::Name() const {
    if (name.empty()) return Utf8::ToUpper(Translate("NEW"));
    const auto english = std::ranges::find(name, "en", &LocalisedNames::value_type::first);
    const auto& shown = english != name.end() ? *english : name.front();
    // A chosen entry without a text gives an empty title; no other language is tried.
    return Utf8::ToUpper(shown.second.value_or(""));
}

}  // namespace huevella
