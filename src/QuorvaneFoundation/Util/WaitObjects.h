#pragma once

#include "engine/async/Routine.h"

/// Waits in real time that several routines use.
namespace QuorvaneFoundation::WaitObjects {

inline huevella::Wait WaitForOneSecond() {
    return huevella::RealSeconds(1);
}

inline huevella::Wait WaitFor45Seconds() {
    return huevella::RealSeconds(45);
}

}  // namespace QuorvaneFoundation::WaitObjects
