#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace huevella {

/// The device's display and what arrives through it. The game always draws at the size of `Screen`,
/// whose format must be set first; a real window scales that to fit. There is one at a time.
class Window : public Owner {
public:
    enum class Kind { Real, OffScreen };

    /// Throws, with a line for the user, when there is no display or no OpenGL ES 3.
    Window(Kind kind, const std::string& title);
    ~Window() override;

    /// Reports what has happened to `Input` and `Application`.
    void PumpEvents();
    /// The same, but first sleeps until something happens or the time is up.
    void WaitForEvents(double timeoutSeconds);

    /// Shows the frame that was drawn last. It does not wait for the display's refresh.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace huevella
