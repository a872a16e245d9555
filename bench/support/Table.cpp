/*
 * Turns benchmark runs into the printed table. ROWS ties each figure to a benchmark by name:
 * Benchmarks() takes the names to run from it, and ReportRuns prints the rows whose name matches a
 * finished run. FigureOf fetches the value and Print sets it beside its target. Only a run that
 * ends in an error sets failed; a missed target changes just the printed verdict.
 */
#include "support/Table.h"

#include <optional>

#include <fmt/format.h>

namespace huevella {
namespace {

// One line of the table; a benchmark with several figures has a row for each.
struct Row {
    // Must equal the function name of the run, with the capture's name but without suffixes such
    // as the iteration count.
    std::string_view benchmark;
    /// One of its counters, or "ms" and "cpu_ms" for the time that one run of it takes.
    std::string_view figure;
    std::string_view label;
    std::string_view unit;
    // Empty for a figure that is only shown, with no target and no verdict.
    std::optional<double> atMost;
};

// clang-format off
constexpr Row ROWS[] = {
    {"BareFill/540x960",         "ms",             "Bare fill, 540x960",                              "ms"},
    {"BareFill/1080x1920",       "ms",             "Bare fill, 1080x1920",                            "ms"},
    {"LaunchToHome",             "first_frame_ms", "Launch to the first frame",                       "ms",         400},
    {"LaunchToHome",             "home_usable_ms", "Launch to a usable Home",                         "ms",         2500},
    {"OnHome",                   "bare_fills",     "Home, 1080x1920: median frame",                   "bare fills", 3},
    {"FlingThrough5000Pictures", "bare_fills",     "Flinging 5,000 pictures: median frame",           "bare fills", 4},
    {"FlingThrough5000Pictures", "p99_ms",         "Flinging 5,000 pictures: 99th percentile",        "ms",         16.7},
    {"FlingThrough5000Pictures", "peak_rss_mb",    "Flinging 5,000 pictures: peak memory",            "MB",         250},
    {"WhilePainting/540x960",    "bare_fills",     "Painting, 540x960: median frame",                 "bare fills", 4},
    {"WhilePainting/540x960",    "p99_ms",         "Painting, 540x960: 99th percentile",              "ms",         16.7},
    {"WhilePainting/540x960",    "update_p50_ms",  "Painting, 540x960: median update",                "ms",         1},
    {"WhilePainting/1080x1920",  "bare_fills",     "Painting, 1080x1920: median frame",               "bare fills", 3},
    {"PaintReachesTheFinger",    "frames",         "Paint is under the finger after",                 "frames",     3},
    {"OpenLargeLevel",           "ms",             "200 areas, 100 outlines: bytes to first frame",   "ms",         100},
    {"Tour",                     "draw_calls",     "A tour of the screens: most draw calls",          "",           60},
    {"Tour",                     "max_ms",         "A tour of the screens: longest frame",            "ms",         100},
    {"PlayEveryPicture",         "growth_percent", "Memory after every picture, over the fifth",      "%",          10},
    {"InTheBackground",          "cpu_percent",    "Processor time while paused",                     "%",          1},
    {"ServicesFrame",            "ms",             "The services' share of a frame",                  "ms",         0.05},
    {"LoadLargeCatalogue",       "cpu_ms",         "20,000 pictures read and rewritten, fsync aside", "ms",         50},
    {"SampleAndTriangulateAreas", "ms",            "Sampling and triangulating 200 areas",            "ms",         50},
    {"RoundLineOf10000Points",   "ms",             "A round line of 10,000 points",                   "ms",         50},
    {"PackEveryPicture",         "ms",             "Packing every picture",                           "ms",         30'000},
};
// clang-format on

constexpr const char* LINE = "{:<50}{:>9} {:<11}{:>8}  {}\n";

// The accumulated times are in seconds over all iterations: 0.3 s over 3 iterations gives 100 ms.
// For a benchmark with manual time the real time is the one it set. at() throws if the benchmark
// never set the counter.
double FigureOf(const benchmark::BenchmarkReporter::Run& run, std::string_view figure) {
    if (figure == "ms") return 1000 * run.real_accumulated_time / double(run.iterations);
    if (figure == "cpu_ms") return 1000 * run.cpu_accumulated_time / double(run.iterations);
    return run.counters.at(std::string(figure));
}

void Print(const Row& row, double value) {
    const std::string target = row.atMost ? fmt::format("{}", *row.atMost) : "";
    // The unrounded value is compared, and a value equal to the target meets it. So 16.74 against
    // 16.7 prints as 16.7 and is still MISSED.
    const char* verdict = !row.atMost ? "" : value <= *row.atMost ? "met" : "MISSED";
    // Positive values below 0.1 get three decimals, as in 0.050; from 100 up there are none, and
    // the rest, zero included, get one.
    const int decimals = value < 0.1 && value > 0 ? 3 : value < 100 ? 1 : 0;
    fmt::print(LINE, row.label, fmt::format("{:.{}f}", value, decimals), row.unit, target, verdict);
}

}  // namespace

std::vector<std::string> Table::Benchmarks() {
    std::vector<std::string> names;
    for (const Row& row : ROWS) {
        // Compares with the last name only, so the rows of one benchmark must stand together; set
        // apart, they would list it twice and main would run it twice.
        if (names.empty() || names.back() != row.benchmark) names.emplace_back(row.benchmark);
    }
    return names;
}

void Table::PrintHeading() {
    fmt::print(LINE, "", "measured", "", "at most", "");
}

void Table::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            fmt::print("{} failed: {}\n", run.benchmark_name(), run.error_message);
            // Makes RunApart return false, and so the program end with status 1.
            failed = true;
            continue;
        }
        for (const Row& row : ROWS) {
            if (row.benchmark == run.run_name.function_name) Print(row, FigureOf(run, row.figure));
        }
    }
}

}  // namespace huevella
