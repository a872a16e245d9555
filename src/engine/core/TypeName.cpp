/*
 * Demangles a type's name through the C++ ABI and cuts our namespace out wherever it occurs,
 * template arguments included.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace huevella {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view OUR_NAMESPACE = "huevella::";
    // The demangled text comes from `malloc`, hence `std::free`. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (std::size_t at = 0; (at = name.find(OUR_NAMESPACE, at)) != std::string::npos;) {
        name.erase(at, OUR_NAMESPACE.size());
    }
    return name;
}

}  // namespace huevella
