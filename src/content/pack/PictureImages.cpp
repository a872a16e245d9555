/*
 * Draws a level and its decor as PNGs by writing SVG text and rasterising it. `Sheet` gathers
 * paths in world units, later ones on top, and maps them to pixels only when the PNG is made. The
 * thumbnail and the finished image share `Draw`, which lays down areas, then decor, then outlines;
 * they differ in size and in how far the areas fade to white. The decor sprite gets a sheet of its
 * own, sized to its shapes.
 */
#include "content/pack/PictureImages.h"

#include <fmt/format.h>

#include "content/svg/SvgRaster.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella::PictureImages {
namespace {

constexpr int FINISHED_PIXELS = 384;
/// The side of the square that both show, in world units: the picture box and a margin.
constexpr float VIEW_SIZE = PictureMetrics::BOX_SIZE * 1.08f;
constexpr float DECOR_PIXELS_PER_UNIT = 80;
/// How far a pale version's colours go towards white.
constexpr float PALENESS = 0.68f;

// The curve needs at least one point. A segment's start is not written, because an SVG "C" goes on
// from where the last one ended.
std::string PathData(const Curve& curve) {
    const Vec2 start = curve.points.front().position;
    std::string data = fmt::format("M{} {}", start.x, start.y);
    for (int index = 0; index < curve.SegmentCount(); ++index) {
        const auto p = curve.Segment(index);
        data += fmt::format("C{} {} {} {} {} {}", p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    }
    return curve.closed ? data + "Z" : data;
}

std::string Paint(std::optional<Color> color) {
    if (!color) return "none";
    // SVG takes the colour channels from 0 to 255 but alpha from 0 to 1, so alpha is not scaled.
    return fmt::format("rgba({:.0f},{:.0f},{:.0f},{})", color->r * 255, color->g * 255,
                       color->b * 255, color->a);
}

/// Collects shapes in world space, and draws a part of the world.
class Sheet {
public:
    void Add(std::span<const Curve> curves, const ShapeStyle& style) {
        body += "<path d=\"";
        // All the curves go into one path element, so the fill rule works across them and an inner
        // curve can leave a hole.
        for (const Curve& curve : curves) body += PathData(curve);
        body += fmt::format(R"(" fill="{}" fill-rule="{}" stroke="{}" stroke-width="{}"/>)",
                            Paint(style.fill), style.evenOdd ? "evenodd" : "nonzero",
                            Paint(style.stroke), style.strokeWidth);
    }

    void Add(std::span<const Shape> shapes) {
        for (const Shape& shape : shapes) Add(shape.subpaths, shape.style);
    }

    Bytes ToPng(Vec2 center, Vec2i pixels, float pixelsPerUnit) const {
        // The rightmost transform acts first: the centre moves to the origin, the scale turns y
        // over because SVG's y runs down, and the result moves to the middle of the image. With
        // centre 0, 100 by 100 pixels and 10 pixels a unit, the world point (1, 2) lands on (60,
        // 30).
        const auto svg =
            fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)svg"
                        R"svg(<g transform="translate({} {}) scale({} {}) translate({} {})" )svg"
                        R"svg(stroke-linecap="round" stroke-linejoin="round">{}</g></svg>)svg",
                        pixels.x, pixels.y, pixels.x / 2.0f, pixels.y / 2.0f, pixelsPerUnit,
                        -pixelsPerUnit, -center.x, -center.y, body);
        return SvgRaster::FromText(svg, pixels.x, pixels.y).ToPng();
    }

private:
    std::string body;
};

/// `whiteness` runs from 0, the areas in their own colours, to 1, all of them white.
ImageDescription Draw(const LevelDescription& level, std::span<const Shape> decor, float whiteness,
                      int pixels) {
    Sheet sheet;
    for (const AreaDescription& area : level.areas) {
        sheet.Add({&area.spline, 1}, {.fill = Mix(area.settings.rightColor, WHITE, whiteness)});
    }
    sheet.Add(decor);
    for (const OutlineDescription& outline : level.outlines) {
        sheet.Add(
            {&outline.spline, 1},
            {.fill = std::nullopt, .stroke = BLACK, .strokeWidth = PictureMetrics::LINE_THICKNESS});
    }
    const float pixelsPerUnit = pixels / VIEW_SIZE;
    return {sheet.ToPng(Vec2(0), Vec2i(pixels), pixelsPerUnit), pixelsPerUnit};
}

}  // namespace

Bytes Thumbnail(const LevelDescription& level, std::span<const Shape> decor) {
    // Without outlines, all-white areas would leave nothing but the decor to see, so they keep
    // about a third of their colour.
    return Draw(level, decor, level.outlines.empty() ? PALENESS : 1, THUMBNAIL_PIXELS).png;
}

ImageDescription Finished(const LevelDescription& level, std::span<const Shape> decor) {
    return Draw(level, decor, 0, FINISHED_PIXELS);
}

DecorDescription Decor(std::span<const Shape> decor) {
    constexpr int CLEAR_RIM_PIXELS = 2;
    // Half of a stroke lies outside its path on each side, so adding one full width to the box
    // makes room for it.
    float widestStroke = 0;
    for (const Shape& shape : decor) {
        if (shape.style.stroke) widestStroke = std::max(widestStroke, shape.style.strokeWidth);
    }
    const Rect box = BoundsOf(decor);
    const Vec2 size = glm::min(box.Size() + widestStroke, VIEW_SIZE);
    // Rounded up so that no part of a pixel is lost, with the rim on both sides: a size of 1 unit
    // gives 80 + 4 = 84 pixels.
    const Vec2i pixels = Vec2i(glm::ceil(size * DECOR_PIXELS_PER_UNIT)) + 2 * CLEAR_RIM_PIXELS;

    Sheet sheet;
    sheet.Add(decor);
    return {
        .name = "Details",
        .image = {sheet.ToPng(box.Center(), pixels, DECOR_PIXELS_PER_UNIT), DECOR_PIXELS_PER_UNIT},
        .position = box.Center(),
        .sortingOrder = PictureMetrics::DECOR_ORDER};
}

}  // namespace huevella::PictureImages
