#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The drawing commands of SVG paths. The members are named as the keys of their JSON document are.
namespace huevella::tools {

enum class SVGPathDrawType {
    Arc,
    ClosePath,
    CubicCurve,
    Line,
    MoveTo,
    Path,
    PathSegment,
    QuadraticCurve
};

struct PointData {
    float x = 0;
    float y = 0;

    std::string ToString() const;
};

struct SVGPathItemData {
    SVGPathDrawType DrawType{};
    /// The command was written in lower case.
    bool IsRelative = false;
    std::vector<PointData> Points;
};

struct SVGPathData {
    std::optional<std::vector<SVGPathItemData>> PathItems;
};

struct SvgData {
    std::optional<std::vector<SVGPathData>> Paths;

    /// A key that is left out gives the default. Throws for anything else that does not fit.
    static SvgData FromJson(std::string_view text);
};

}  // namespace huevella::tools
