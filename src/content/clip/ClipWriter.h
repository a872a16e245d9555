#pragma once

#include <functional>
#include <string>

#include "content/svg/SvgRaster.h"

namespace huevella {

struct ClipFormat {
    int width = 0;
    int height = 0;
    int framesPerSecond = 0;
    int frameCount = 0;
};

/// Writes an MP4 file of the frames that `draw` gives for each number. Throws when that fails.
void WriteClip(const std::string& file, const ClipFormat& format,
               const std::function<SvgRaster(int)>& draw);

}  // namespace huevella
