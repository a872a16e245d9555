/*
 * Opens an SDL window with an OpenGL ES context and ties it to the rest of the engine. Events
 * polled from SDL are translated into reports to Input and Application, and a finished frame is
 * shown as the largest centred box of the screen's shape. Drawing and pointer positions both use
 * that same box, so a click lands on what is seen there. An off-screen window sets up SDL, the
 * context and the device too, but neither polls events nor presents.
 */
#include "engine/window/Window.h"

#include <optional>
#include <stdexcept>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Surface.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"

namespace huevella {
namespace {

constexpr float SHARE_OF_DESKTOP = 0.9f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video, from start to shutdown.
struct Video {
    // SDL picks its video driver during SDL_Init, so the hints have to be set before it.
    explicit Video(Window::Kind kind) {
        // SDL would otherwise catch interrupt and terminate signals and turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (kind == Window::Kind::OffScreen) {
            // With override priority the hint also wins over a driver named in the environment,
            // which a plain SDL_SetHint would not.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else {
            // Left to itself, SDL would fall back on a window that nobody can see.
            SDL_SetHint(SDL_HINT_VIDEODRIVER,
                        SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
            // Through GLX, a missing driver is an X error, and Xlib ends the process with a page of
            // its own; EGL reports it as a failure that we can put in one line.
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    ~Video() { SDL_Quit(); }
};

// The screen's size, scaled down if needed to fit the share of the desktop but never scaled up. A
// screen of 1000 by 2000 on a usable desktop of 1920 by 1080 has room for 1.728 and 0.486 of its
// sides, so the window becomes 486 by 972.
Vec2 FirstWindowSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    const Vec2 room = Vec2(desktop.w, desktop.h) * SHARE_OF_DESKTOP / Screen::Size();
    return Screen::Size() * std::min({1.0f, room.x, room.y});
}

SDL_Window* Open(Window::Kind kind, const std::string& title) {
    // The attributes must be set before the window is created, since SDL chooses the window's
    // pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Off screen nothing is presented, so the window is just there to carry the context and can be
    // tiny.
    const Vec2i size = kind == Window::Kind::Real ? FirstWindowSize() : Vec2(16);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The largest box of the screen's shape in the middle of a window.
Rect ScreenIn(Vec2i window) {
    // The tighter side decides the scale. For a screen of 1000 by 2000 in a window of 1000 by 1000
    // the ratios are 1 and 0.5, which gives a box of 500 by 1000 that starts at x 250.
    const Vec2 room = Vec2(window) / Screen::Size();
    // At least one pixel each way, since ReportPointerAt divides by this size.
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(room.x, room.y)), 1.0f);
    return Rect::FromSize(glm::floor((Vec2(window) - size) / 2.0f), size);
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
    if (code == SDLK_SPACE) return Key::Space;
    if (code < SDLK_a || code > SDLK_z) return std::nullopt;
    // SDL's letter codes run from a to z without a gap, so the letters in Key must do the same: d
    // is three after a and becomes the third key after Key::A.
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
}

void ReportWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Application::ReportFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of a button held down now may never reach this window, so Input is told
            // to cancel before the focus is reported lost.
            Input::ReportCancel();
            return Application::ReportFocus(false);
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            return Application::ReportBackground(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return Application::ReportBackground(false);
        default:
            return;
    }
}

void OpenWithSystem(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace

struct Window::Native {
    Native(Kind kind, const std::string& title) : kind(kind), video(kind) {
        window.reset(Open(kind, title));
        // Without a window the context stays null, so the one check below covers both failures.
        // The members built so far are cleaned up when Fail throws.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("OpenGL ES 3 is not available");
        SDL_GL_SetSwapInterval(0);
        // Comes after the context, which SDL has made current on creating it.
        device.emplace(Vec2i(Screen::Width(), Screen::Height()));
    }

    // Turns a window position into screen units. SDL counts rows from the top while the screen's Y
    // runs up, and the half aims at a pixel's middle: in a window 1000 high, row 0 becomes 999.5
    // and row 999 becomes 0.5. SDL reports the mouse in window units, hence the window's size and
    // not the drawable one. A point on the bars beside the box comes out outside the screen and is
    // not clamped here.
    void ReportPointerAt(int x, int y) const {
        Vec2i size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        const Rect shown = ScreenIn(size);
        const Vec2 point = Vec2(x, size.y - 1 - y) + 0.5f;
        Input::ReportPointerMove((point - shown.min) / shown.Size() * Screen::Size());
    }

    void Report(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT:
                return Application::RequestQuit();
            case SDL_WINDOWEVENT:
                return ReportWindowChange(event.window.event);
            case SDL_MOUSEMOTION:
                return ReportPointerAt(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                // The position goes first, so that the press or release counts at the place where
                // it happened.
                ReportPointerAt(event.button.x, event.button.y);
                return Input::ReportPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL send further key-down events, which are dropped so that
                // Input gets one press.
                if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) {
                    Input::ReportKey(*key, event.type == SDL_KEYDOWN);
                }
                return;
            default:
                return;
        }
    }

    Kind kind;
    // The order of these members matters, as they are destroyed from the last to the first: the
    // device while its context still exists, then the context, the window, and SDL itself at the
    // end.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Device> device;
};

Window::Window(Kind kind, const std::string& title)
    : native(std::make_unique<Native>(kind, title)) {
    if (kind == Kind::Real) Application::OnOpenUrl().Add(*this, OpenWithSystem);
}

Window::~Window() = default;

void Window::PumpEvents() {
    if (native->kind == Kind::OffScreen) return;
    for (SDL_Event event; SDL_PollEvent(&event);) native->Report(event);
}

void Window::WaitForEvents(double timeoutSeconds) {
    // Fractions of a millisecond are cut off, so 0.0165 seconds wait 16, and a negative time does
    // not wait at all.
    const int milliseconds = std::max(0, static_cast<int>(timeoutSeconds * 1000));
    if (native->kind == Kind::OffScreen) return SDL_Delay(milliseconds);
    // Given no place to put the event, SDL leaves it in the queue, where PumpEvents then finds it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
    PumpEvents();
}

void Window::Present() {
    if (native->kind == Kind::OffScreen) return;
    Vec2i size;
    // On a high-DPI display this can be larger than the window's size in window units, and drawing
    // needs the real pixels.
    SDL_GL_GetDrawableSize(native->window.get(), &size.x, &size.y);
    native->device->ScreenSurface().ShowInWindow(ScreenIn(size));
    SDL_GL_SwapWindow(native->window.get());
}

}  // namespace huevella
