#pragma once

#include "engine/image/Bitmap.h"

/// Drawing the screen. It needs a `Window`; without one, drawing does nothing.
namespace huevella::Rendering {

bool IsAvailable();

/// Draws what the cameras see, then the overlays. `Window::Present` shows the result.
void DrawFrame();

/// Hands the device all that it was given, without waiting for it.
void Flush();
/// Waits until the device has done all that it was given.
void Finish();

/// The frame that was drawn last, opaque. Throws without a window.
Bitmap ReadScreen();

/// Those of the frame that was drawn last, with the drawing into textures since the one before.
int DrawCalls();

}  // namespace huevella::Rendering
