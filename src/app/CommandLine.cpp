/*
 * Gives `main` functions a shared command line. `RunWithOptions` declares the game's options, then
 * the caller's, parses, and calls `run` with the result. Problems in parsing or running travel as
 * exceptions to one place, which turns them into a message and a status: 1 for a failed run, 2 for
 * a command line that can't be used.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace huevella {
namespace {

constexpr int FAILED = 1;
constexpr int MISUSED = 2;

void AddGameOptions(CLI::App& cli, Options& options) {
    // Throws CLI11's own error for a bad screen, so it is reported as misuse, with the hint to
    // `--help`.
    const auto setScreen = [&options](const std::string& text) {
        const auto screen = ParseScreenFormat(text);
        if (!screen)
            throw CLI::ValidationError("--screen", text + " is not a screen like 540x960@220");
        options.screen = *screen;
    };
    cli.add_option("--data-dir", options.dataDir, "Where progress, cache and gallery are kept")
        ->type_name("DIR");
    cli.add_option_function<std::string>("--screen", setScreen,
                                         "The screen; by default 540x960@220")
        ->type_name("WxH@DPI");
    cli.add_option("--service", options.service,
                   "A game-data service, in place of the embedded one")
        ->type_name("URL");
    // The emptied description keeps the check's own wording out of the help, where it would stand
    // beside `DIR`.
    cli.add_option("--content", options.content,
                   "The packed pictures that the embedded service serves")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    cli.add_option("--settings", options.settings, "JSON to lay over the built-in settings")
        ->check(CLI::ExistingFile.description(""))
        ->type_name("FILE");
    cli.add_flag("--offline", options.offline, "Report the network as unreachable");
    cli.add_option("--link", options.link, "The link that launched the game")->type_name("URL");
}

}  // namespace

int RunWithOptions(int argc, char** argv, const std::string& description,
                   const std::function<void(const Options&)>& run,
                   const std::function<void(CLI::App&)>& addOwnOptions) {
    const std::string program = Path(argv[0]).filename();
    CLI::App cli(description, program);
    Options options;
    AddGameOptions(cli, options);
    if (addOwnOptions) addOwnOptions(cli);

    try {
        cli.parse(argc, argv);
        run(options);
        return 0;
    } catch (const CLI::Success& help) {
        // `--help` arrives as an exception too. `CLI::Success` derives from `ParseError`, so it
        // must be caught first; `exit` prints the help and returns 0.
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program, error.what());
        return MISUSED;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return FAILED;
    }
}

}  // namespace huevella
