#pragma once

#include "engine/core/Handle.h"

namespace huevella::ComponentHelper {

/// True until the component or its object is destroyed: for a callback that may come late.
template <class T>
bool IsValid(const Handle<T>& comp) {
    return static_cast<bool>(comp);
}

}  // namespace huevella::ComponentHelper
