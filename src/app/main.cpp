/*
 * Runs the game in a window with sound; the temporary `App` lives until `Run` returns.
 */
#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    using namespace huevella;
    return RunWithOptions(argc, argv, "Huevella, a colouring game", [](const Options& options) {
        App(options, Display::Window, AudioDevice::Speakers).GetEngine().Run();
    });
}
