#pragma once

#include <string>
#include <string_view>

namespace huevella {

/// The term in the language of the settings' `localisation` section, or the term itself.
std::string Translate(std::string_view term);

}  // namespace huevella
