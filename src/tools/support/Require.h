#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace huevella::tools {

/// What a handle, pointer or optional holds. An empty one throws a line that names it.
template <class Holder>
decltype(auto) Require(Holder&& holder, std::string_view name) {
    if (!holder) throw std::invalid_argument(std::string(name) + " is missing");
    return *holder;
}

}  // namespace huevella::tools
