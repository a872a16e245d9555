#pragma once

#include "engine/core/Math.h"

namespace huevella {

/// The device's screen. It is fixed for the run; a window only scales it.
struct ScreenFormat {
    int width = 540;
    int height = 960;
    float dpi = 220;
};

namespace Screen {

void SetFormat(const ScreenFormat& format);

/// In pixels.
int Width();
int Height();
Vec2 Size();
float Dpi();

/// The pixels that no notch or system bar covers. A very tall phone loses a strip at the top.
Rect SafeArea();

}  // namespace Screen
}  // namespace huevella
