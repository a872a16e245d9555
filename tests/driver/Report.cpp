/*
 * Turns the times measured in a driven run into JSON, and reads the process's memory use from
 * Linux's /proc. ToJson reduces each list of frame times to three figures through Percentile, and
 * takes the peak memory at the moment it is called.
 */
#include "driver/Report.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace huevella {
namespace {

using Json = nlohmann::ordered_json;

Json Spread(const std::vector<double>& values) {
    return {{"p50", Percentile(values, 0.5)},
            {"p99", Percentile(values, 0.99)},
            {"max", Percentile(values, 1)}};
}

double ProcessStatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmHWM:   20480 kB" gives 20: stod skips the blanks and stops at the
        // unit. A field that isn't found gives 0.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace

std::string Report::ToJson() const {
    Json json = {{"frames", frameMs.size()},       {"first_frame_ms", firstFrameMs},
                 {"frame_ms", Spread(frameMs)},    {"update_ms", Spread(updateMs)},
                 {"draw_calls_max", drawCallsMax}, {"peak_rss_mb", PeakResidentMegabytes()},
                 {"steps", Json::array()}};
    for (const Step& step : steps) {
        json["steps"].push_back(
            {{"step", step.step}, {"game_s", step.gameSeconds}, {"wall_ms", step.wallMs}});
    }
    // Bytes that aren't valid UTF-8 are replaced; by default dump would throw on them.
    return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

double Percentile(std::vector<double> values, double share) {
    // Without this, size() - 1 would wrap round.
    if (values.empty()) return 0;
    // Rounds to the nearest rank: of 10 values, 0.5 gives lround(4.5) = 5, the sixth smallest, and
    // 0.99 gives 9, the largest.
    const auto rank = values.begin() + std::lround(share * double(values.size() - 1));
    std::ranges::nth_element(values, rank);
    return *rank;
}

double PeakResidentMegabytes() {
    return ProcessStatusMegabytes("VmHWM:");
}

double ResidentMegabytes() {
    return ProcessStatusMegabytes("VmRSS:");
}

}  // namespace huevella
