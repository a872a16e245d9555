#pragma once

#include <memory>

namespace huevella::platform {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const {
        // Most of these functions take the pointer's address, to clear it.
        if constexpr (requires { Free(&object); }) {
            Free(&object);
        } else {
            Free(object);
        }
    }
};

/// Owns one of FFmpeg's objects, and frees it with that function.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace huevella::platform
