/*
 * Parses the editor's command line and carries out one subcommand: list, run, level or try. The
 * Add functions bind options to the fields of a job that Main owns, and Main attaches a callback
 * that hands the job on once it has been filled. The callbacks fire inside cli.parse, so errors in
 * the arguments and errors in the work both reach the one try block in Main, which turns them into
 * exit codes.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/UserFolders.h"
#include "tools/editor/Editor.h"
#include "tools/editor/Jobs.h"

namespace huevella::tools {
namespace {

// The work itself threw; the command line had been understood.
constexpr int FAILED = 1;
// The command line could not be parsed, so no job was run.
constexpr int MISUSED = 2;

constexpr const char* EXAMPLES = R"(Examples, from the project's folder:
  build/bin/huevella-editor list RoundLineMeshBuilder
  build/bin/huevella-editor run RoundLineMeshBuilder --fields docs/examples/round-line.json --command "Update Mesh" --obj line.obj --png line.png
  build/bin/huevella-editor level build/assets/content/levels/13563.assetbundle --area 0 --command "Reset BoundaryPoints" --command "Remove Points From Last" --out apple.assetbundle --screenshot apple.png
  build/bin/huevella-editor try LineMeshDrawer move:-2,2 move:2,1 wait:0.5 --png stroke.png

docs/editor.md tells the rest.)";

// Binds by reference, as all the Add functions do: the edits must outlive the parse, since values
// are written into them then and not here.
void AddEdits(CLI::App& cli, Edits& edits) {
    cli.add_option("--fields", edits.fields, "JSON with values for its fields")->type_name("FILE");
    // Without allow_extra_args(false) one --command could take several labels in a row. Now each
    // label needs its own flag, and a word after the label is parsed on its own.
    cli.add_option("--command", edits.commands, "A command to run on it; may be repeated")
        ->type_name("LABEL")
        ->allow_extra_args(false);
}

void AddOverview(CLI::App& cli, Path& png) {
    cli.add_option("--png", png, "Write the scene with its markers and labels")->type_name("FILE");
}

CLI::App* AddRun(CLI::App& parent, ComponentJob& job) {
    CLI::App& cli = *parent.add_subcommand("run", "Make a component and run commands on it");
    cli.add_option("component", job.component, "Its type")->required();
    AddEdits(cli, job.edits);
    cli.add_option("--obj", job.obj, "Write the mesh of its object")->type_name("FILE");
    AddOverview(cli, job.png);
    return &cli;
}

CLI::App* AddLevel(CLI::App& parent, LevelJob& job) {
    CLI::App& cli = *parent.add_subcommand("level", "Edit the level in a bundle, or a part of it");
    cli.add_option("bundle", job.bundle, "A packed picture's level bundle")->required();
    // The value is either a name or a number: the example's "--area 0" picks the first area.
    auto* area =
        cli.add_option("--area", job.area, "Edit the area with this name, or number from 0");
    // At most one of --area, --decor and --add can be given, because excludes works in both
    // directions. Two of them together are a parse error and end in MISUSED.
    auto* decor = cli.add_option("--decor", job.decor, "Edit the decor with this number from 0")
                      ->excludes(area);
    cli.add_option("--add", job.addedComponent, "Edit a new component beside the picture")
        ->excludes(area, decor);
    AddEdits(cli, job.edits);
    cli.add_option("--out", job.out, "Save the bundle; it may be the one that was opened")
        ->type_name("FILE");
    AddOverview(cli, job.png);
    cli.add_option("--screenshot", job.screenshot, "Take the picture screenshot")
        ->type_name("FILE");
    return &cli;
}

CLI::App* AddTry(CLI::App& parent, TryOutJob& job) {
    CLI::App& cli =
        *parent.add_subcommand("try", "Open a try-out scene; off screen with steps or --png");
    cli.add_option("scene", job.scene, "Its name")->required();
    // Takes the words after the scene's name. In the last example the scene is LineMeshDrawer, the
    // steps are move:-2,2, move:2,1 and wait:0.5, and --png ends them. A step starts with a word,
    // so a negative coordinate is not mistaken for an option.
    cli.add_option("steps", job.steps,
                   "press:X,Y  move:X,Y  release  tap:X,Y  key:E  wait:SECONDS");
    cli.add_flag("--markers", job.markers, "Show markers and the edges of triangles");
    cli.add_option("--png", job.png, "Write the last frame")->type_name("FILE");
    return &cli;
}

int Main(int argc, char** argv) {
    CLI::App cli("Huevella's authoring tools", PROGRAM);
    // Subcommands inherit fallthrough when they are created, so this must come before they are
    // added. It lets --data-dir stand after the subcommand's name too.
    cli.require_subcommand(1)->fallthrough();
    Path dataDir;
    cli.add_option("--data-dir", dataDir, "The editor's own data folder")->type_name("DIR");
    // A lambda because dataDir is still empty here. The callbacks call it after parsing, when the
    // option's value is in place.
    const auto dataFolder = [&] {
        return dataDir.empty() ? UserFolders::Data() / PROGRAM : dataDir;
    };

    // These are captured and bound by reference, so they have to live until cli.parse returns.
    std::string listed;
    ComponentJob componentJob;
    LevelJob levelJob;
    TryOutJob tryOutJob;
    cli.add_subcommand("list", "List components with their fields and commands, and the scenes")
        ->callback([&] { List(listed); })
        ->add_option("component", listed, "Only this one");
    AddRun(cli, componentJob)->callback([&] { Run(componentJob, dataFolder()); });
    AddLevel(cli, levelJob)->callback([&] { Run(levelJob, dataFolder()); });
    AddTry(cli, tryOutJob)->callback([&] { Run(tryOutJob, dataFolder()); });
    cli.footer(EXAMPLES);

    try {
        cli.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const CLI::ParseError& error) {
        PrintFault(fmt::format("{} (see --help)", error.what()));
        return MISUSED;
    } catch (const ErrorWasLogged&) {
        // Ends without printing, unlike the catch below, which shows the message first.
        return FAILED;
    } catch (const std::exception& error) {
        PrintFault(error.what());
        return FAILED;
    }
}

}  // namespace
}  // namespace huevella::tools

int main(int argc, char** argv) {
    return huevella::tools::Main(argc, argv);
}
