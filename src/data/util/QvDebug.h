#pragma once

#include "QuorvaneFoundation/Util/QDebug.h"

namespace huevella {

/// The game's logging for developers, which is the same as the SDK's.
namespace QvDebug = QuorvaneFoundation::QDebug;

}  // namespace huevella
