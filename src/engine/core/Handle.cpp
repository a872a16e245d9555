#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/Callback.h"
#include "engine/core/TypeName.h"

namespace huevella {

Owner::Owner() : alive(std::make_shared<std::atomic<bool>>(true)) {}

Owner::~Owner() {
    Expire();
}

Owner& Process() {
    static Owner process;
    return process;
}

void ThrowEmptyHandle(const std::type_info& type) {
    throw std::logic_error("Used an empty " + TypeName(type));
}

CallbackIdentity CallbackIdentity::Unique(const Owner& owner) {
    static std::atomic<std::size_t> count = 0;
    // No pointer to a method begins with a zero word, so this equals none of them.
    return {owner.GetLifeline(), {0, ++count}};
}

}  // namespace huevella
