#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/runtime/Engine.h"

namespace huevella {

class ContentService;

/// One run of the game: its settings, the embedded service and the engine. The first scene comes in
/// at the end of the first frame.
class App {
public:
    /// Throws, with a line for the user, when it can't start.
    App(const Options& options, Display display, AudioDevice audio);
    ~App();

    Engine& GetEngine() { return engine; }

private:
    /// Null when another service is used. It outlives the engine, which talks to it.
    std::unique_ptr<ContentService> service;
    Engine engine;
};

}  // namespace huevella
