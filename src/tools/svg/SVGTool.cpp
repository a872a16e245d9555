/*
 * Turns the JSON text of a component into log lines, one for each drawing command it knows. The
 * text is parsed as a whole before the first line is written. A fault in the commands is found
 * only on the way, so the lines before it are already in the log.
 */
#include "tools/svg/SVGTool.h"

#include "engine/core/Log.h"
#include "tools/support/Require.h"
#include "tools/svg/SvgData.h"

namespace huevella::tools {
namespace {

void LogCommand(const SVGPathItemData& item, std::string line, std::size_t pointCount) {
    // Too few points throw before anything of this command is logged. Surplus points are ignored.
    if (item.Points.size() < pointCount) {
        throw std::out_of_range(fmt::format("A \"{}\" needs {} points, and has {}", line,
                                            pointCount, item.Points.size()));
    }
    // Only the first letter tells relative from absolute: "Move To" becomes "move To".
    if (item.IsRelative) line[0] = static_cast<char>(std::tolower(line[0]));
    for (std::size_t i = 0; i < pointCount; ++i) line += ' ' + item.Points[i].ToString();
    Log::Write(LogLevel::Info, line);
}

void LogItem(const SVGPathItemData& item) {
    switch (item.DrawType) {
        case SVGPathDrawType::MoveTo:
            return LogCommand(item, "Move To", 1);
        case SVGPathDrawType::Line:
            return LogCommand(item, "Line", 1);
        case SVGPathDrawType::CubicCurve:
            return LogCommand(item, "Cubic Curve", 3);
        case SVGPathDrawType::ClosePath:
            return LogCommand(item, "Close Path", 0);
        // Arcs, quadratic curves and the other kinds are passed over without a line.
        default:
            return;
    }
}

}  // namespace

void SVGTool::ParseSVGToScene() const {
    if (svgDataJsonAsset.text.empty()) throw std::invalid_argument("svgDataJsonAsset is missing");
    const SvgData data = SvgData::FromJson(svgDataJsonAsset.text);
    // A missing list throws, while an empty one simply logs nothing.
    for (const SVGPathData& path : Require(data.Paths, "The list Paths")) {
        for (const SVGPathItemData& item : Require(path.PathItems, "A list PathItems"))
            LogItem(item);
    }
}

}  // namespace huevella::tools
