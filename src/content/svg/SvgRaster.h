#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace huevella {

/// A drawn SVG: RGBA bytes, row by row from the top, the colours not multiplied by the opacity.
/// Clear pixels next to painted ones take their colour, so that scaling leaves no dark fringe.
struct SvgRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Draws the file at the size that it states. It may refer to files in its own folder.
    /// Throws when it cannot be read or states no size.
    static SvgRaster FromFile(const std::filesystem::path& file);

    /// Draws the document with its view box fitted into that size. Throws when it is not SVG.
    static SvgRaster FromText(std::string_view svg, int width, int height);

    /// The bytes of a PNG file.
    std::vector<std::uint8_t> ToPng() const;
};

}  // namespace huevella
