/*
 * A command line program that plays a list of steps in the app and can write the run's
 * measurements to a file. AddOptions ties the command line to the script's fields and Run reads
 * them, so the parsing has to come first.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "driver/Driver.h"
#include "driver/Steps.h"

namespace huevella {
namespace {

constexpr const char* STEPS_HELP =
    "home, open:ID, paint, tap:NAME, back, background, foreground, wait:SECONDS,\n"
    "category:ID, scroll:N, monkey:N, shot:FILE";

struct Script {
    std::uint64_t seed = 1;
    bool noDraw = false;
    Path reportFile;
    std::vector<std::string> steps;

    void AddOptions(CLI::App& cli) {
        // CLI11 holds on to references to these fields, so the script must stay where it is until
        // the parsing is done.
        cli.add_option("--seed", seed, "Seeds the game's and the monkey's chance");
        cli.add_flag("--no-draw", noDraw, "Don't draw the screen; captures still render");
        cli.add_option("--report", reportFile, "Where to write the run's figures as JSON")
            ->type_name("FILE");
        cli.add_option("STEP", steps, STEPS_HELP);
    }

    void Run(const Options& game) const {
        // A slip in the last step should not take all the others to show.
        for (const std::string& step : steps) ParseStep(step);

        Driver driver({.game = game, .seed = seed, .draw = !noDraw});
        // A step that throws ends the run here, and no report is written.
        for (const std::string& step : steps) driver.Do(step);
        driver.Close();

        // An empty path means that no report was asked for.
        if (!reportFile.empty() && !Files::Write(reportFile, AsBytes(driver.report.ToJson()))) {
            throw std::runtime_error(reportFile.string() + " can't be written");
        }
    }
};

}  // namespace
}  // namespace huevella

int main(int argc, char** argv) {
    huevella::Script script;
    return huevella::RunWithOptions(
        argc, argv, "Plays Huevella off screen, step by step",
        [&](const huevella::Options& game) { script.Run(game); },
        [&](CLI::App& cli) { script.AddOptions(cli); });
}
