/*
 * Runs the packer from the command line: it packs a folder of sources, lists what was packed and,
 * if asked, draws contact sheets from the result. The steps depend on that order, as the list and
 * the sheets use the reports that PackFolder returns. An exception from any of the steps is
 * printed to stderr and makes the exit code a failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/pack/ContactSheet.h"
#include "content/pack/Packer.h"

using namespace huevella;

namespace {

/// Any change to this program may change what it writes.
std::string OwnVersion() {
    // On Linux this path leads to the running executable itself, so a rebuilt program with other
    // bytes gets another fingerprint.
    return Fingerprint(Files::Read("/proc/self/exe").value_or(Bytes()));
}

void PrintPacked(std::span<const PackReport> reports) {
    for (const PackReport& report : reports) {
        if (!report.wasPacked) continue;
        fmt::print("{}: {} outlines, {} areas, brush {:g}\n", report.file, report.outlines,
                   report.areas, report.brushSize);
    }
}

/// One sheet for each folder of sources, named after it.
void WriteContactSheets(const Path& sheets, const Path& packed,
                        std::span<const PackReport> reports) {
    // Pictures that were not packed this time are included too, so a sheet shows its whole folder.
    std::map<std::string, std::vector<int>> idsByFolder;
    for (const PackReport& report : reports) {
        const std::string folder = Path(report.file).parent_path().filename();
        // "animals/cat.svg" goes to "animals"; a file with no folder goes to "pictures".
        idsByFolder[folder.empty() ? "pictures" : folder].push_back(report.id);
    }
    for (const auto& [folder, ids] : idsByFolder) {
        const Path file = sheets / (folder + ".png");
        if (!Files::Write(file, DrawContactSheet(packed, ids)))
            throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string source;
    std::string out;
    std::string sheets;
    bool quiet = false;
    CLI::App options(
        "Turns SVG pictures into the levels, thumbnails and catalogue that Huevella plays.");
    options.add_option("SOURCE_DIR", source, "The folder with catalogue.json")->required();
    options.add_option("OUT_DIR", out, "Where the packed pictures go")->required();
    options.add_option("--sheets", sheets, "Also draw contact sheets into this folder");
    options.add_flag("--quiet", quiet, "Don't list the pictures that were packed");
    // On bad options, and after --help, this macro returns from main with CLI11's exit code.
    CLI11_PARSE(options, argc, argv);

    try {
        const std::vector<PackReport> reports = PackFolder(source, out, OwnVersion());
        if (!quiet) PrintPacked(reports);
        // The sheets are drawn from the packed folder, so this must follow PackFolder.
        if (!sheets.empty()) WriteContactSheets(sheets, out, reports);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
