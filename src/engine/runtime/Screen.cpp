#include "engine/runtime/Screen.h"

namespace huevella::Screen {
namespace {

/// Phones at least this many times as tall as wide have their camera in the screen.
constexpr int NOTCHED_ASPECT = 2;
constexpr float NOTCH_INCHES = 0.2f;

ScreenFormat screen;

}  // namespace

void SetFormat(const ScreenFormat& format) {
    screen = format;
}

int Width() {
    return screen.width;
}
int Height() {
    return screen.height;
}
Vec2 Size() {
    return {screen.width, screen.height};
}
float Dpi() {
    return screen.dpi;
}

Rect SafeArea() {
    const bool notched = screen.height >= NOTCHED_ASPECT * screen.width;
    return {{0, 0}, Size() - Vec2(0, notched ? std::round(NOTCH_INCHES * screen.dpi) : 0)};
}

}  // namespace huevella::Screen
