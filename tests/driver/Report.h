#pragma once

#include <string>
#include <vector>

namespace huevella {

/// What a driven run measured.
struct Report {
    struct Step {
        std::string step;
        double gameSeconds = 0;
        double wallMs = 0;
    };

    /// From the launch until the first scene was first shown.
    double firstFrameMs = 0;
    /// For each frame since: all of it, until the device has finished, and all but the drawing.
    std::vector<double> frameMs;
    std::vector<double> updateMs;
    int drawCallsMax = 0;
    std::vector<Step> steps;

    std::string ToJson() const;
};

/// The value that `share` of the values don't exceed; 0 when there are none.
double Percentile(std::vector<double> values, double share);

/// The most memory that the process has held, and what it holds now.
double PeakResidentMegabytes();
double ResidentMegabytes();

}  // namespace huevella
