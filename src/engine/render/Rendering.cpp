/*
 * Draws a frame from start to end through one batcher on the screen's surface, and gives access to
 * the finished result. Cameras come first and overlays last, and little reaches the device before
 * the batcher's Flush. Each function checks for a device first.
 */
#include "engine/render/Rendering.h"

#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Pass.h"
#include "engine/render/device/Atlas.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Surface.h"

namespace huevella::Rendering {

bool IsAvailable() {
    return bool(Device::Current);
}

void DrawFrame() {
    if (!IsAvailable()) return;
    Device& device = *Device::Current;
    // This must come before the first draw is gathered, because the atlas may drop its pages here.
    device.GetAtlas().BeginFrame();

    Batcher batcher(device.ScreenSurface());
    batcher.Clear(BLACK);
    for (const Camera* camera : Camera::OnScreen()) DrawView(*camera, batcher);
    DrawOverlays(batcher);
    batcher.Flush();
    // The running count restarts here, so draws into textures between two frames count towards the
    // later one.
    device.drawCallsOfLastFrame = std::exchange(device.drawCallsSoFar, 0);
    // The loading screen should show at once, and it does in the second frame. It stays a while.
    if (++device.framesDrawn == 3) device.PrepareAhead();
}

void Flush() {
    if (IsAvailable()) glFlush();
}

void Finish() {
    if (IsAvailable()) glFinish();
}

Bitmap ReadScreen() {
    if (!IsAvailable()) throw std::logic_error("There is no screen to read");
    Bitmap screen = Device::Current->ScreenSurface().Read();
    // The alpha that drawing left on the screen is not part of the picture.
    for (Pixel& pixel : screen.pixels) pixel.a = 255;
    return screen;
}

int DrawCalls() {
    return IsAvailable() ? Device::Current->drawCallsOfLastFrame : 0;
}

}  // namespace huevella::Rendering
