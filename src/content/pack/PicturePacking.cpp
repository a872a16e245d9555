/*
 * Turns an SVG into a level and its thumbnail. `PackPicture` parses the drawing, fits it to the
 * world and has `LevelMaker` build areas from the filled shapes and outlines from the stroked
 * ones; then it adds decor and the finished image, checks the level for faults and draws the
 * thumbnail. The areas must be complete before the first outline, because outlines are trimmed by
 * the boundaries of areas in front of them. A refusal raised while a shape is handled carries that
 * shape's place.
 */
#include "content/pack/PicturePacking.h"

#include <fmt/format.h>

#include "content/pack/AreaPlanning.h"
#include "content/pack/Decoys.h"
#include "content/pack/Drawing.h"
#include "content/pack/OutlineTrimming.h"
#include "content/pack/PictureImages.h"
#include "content/pack/Polygons.h"
#include "content/pack/Refusal.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

/// The game drops trace points this close together, and a line needs two.
constexpr float SHORTEST_OUTLINE = PictureMetrics::LINE_THICKNESS;
constexpr int LENGTH_SAMPLES_PER_SEGMENT = 16;
/// About three units a second: slow enough to watch the line grow.
constexpr float TRACE_SPEED = 1;

// `index` is the position in the level's own list, counted from 0, so the first area is "Area 0"
// if its shape has no name. The subpaths of a named shape share its name.
std::string NameOf(const Shape& shape, std::string_view kind, std::size_t index) {
    return shape.name.empty() ? fmt::format("{} {}", kind, index) : shape.name;
}

// Does all its work in the constructor, after which `level` can be taken. The shapes must stay
// where they are until then, because `areaShapes` points into them.
class LevelMaker {
public:
    explicit LevelMaker(std::span<const Shape> shapes) {
        for (const Shape& shape : shapes) {
            if (shape.style.fill) Within(shape.place, [&] { AddAreas(shape); });
        }
        // A second pass, since an outline can be covered by areas of shapes that come later in the
        // list.
        for (const Shape& shape : shapes) {
            if (shape.style.stroke) Within(shape.place, [&] { AddOutlines(shape); });
        }

        std::vector<std::string> places;
        // One place for each area, in the order of `level.areas`; a shape with three subpaths
        // appears three times.
        for (const Shape* shape : areaShapes) places.push_back(shape->place);
        PlanPainting(level, places);
    }

    LevelDescription level;

private:
    void AddAreas(const Shape& shape) {
        const Color color = *shape.style.fill;
        if (color.a < 1) throw Refusal("an area must be opaque");

        // Each subpath becomes an area of its own with the next sorting order. It is a copy
        // because it gets closed for filling, while the outline made from the same subpath may
        // stay open.
        for (Curve curve : shape.subpaths) {
            const std::size_t index = level.areas.size();
            const int order = PictureMetrics::FIRST_AREA_ORDER + int(index);
            if (order > PictureMetrics::LAST_AREA_ORDER)
                throw Refusal("the picture has too many areas");

            curve.closed = true;
            // The seed comes from the picture alone, so packing it again asks for decoys with the
            // same seed.
            const auto [decoy1, decoy2] = PickDecoys(color, unsigned(index + curve.points.size()));
            level.areas.push_back({NameOf(shape, "Area", index),
                                   curve,
                                   {.boundaryPoints = BoundaryOf(curve),
                                    .rightColor = color,
                                    .otherColor1 = decoy1,
                                    .otherColor2 = decoy2,
                                    .sortingOrder = order}});
            // Added together with the area, so that index i means the same one in both lists.
            areaShapes.push_back(&shape);
        }
    }

    void AddOutlines(const Shape& shape) {
        const std::vector<Cover> covers = shape.style.trim ? CoversOf(shape) : std::vector<Cover>();
        for (const Curve& curve : shape.subpaths) {
            // Measured before trimming: an outline that is too short as drawn is refused, whereas
            // short remains of a longer one are merely left out.
            if (CurveRuler(curve, LENGTH_SAMPLES_PER_SEGMENT).Length() < SHORTEST_OUTLINE) {
                throw Refusal("the outline is too short to trace");
            }
            // One curve can give several stretches or none. A loop that is partly hidden no longer
            // closes, so `isLoop` comes from the stretch and not from the curve.
            for (const Curve& stretch : VisibleStretches(curve, covers)) {
                level.outlines.push_back({NameOf(shape, "Outline", level.outlines.size()),
                                          stretch,
                                          {.isLoop = stretch.closed,
                                           .sortingOrder = PictureMetrics::OUTLINE_ORDER,
                                           .drawSpeedMultiplier = TRACE_SPEED}});
            }
        }
    }

    // The covers refer to the boundary points inside `level.areas`, so no area may be added while
    // they are in use. A shape's own areas are not among them, as its outline lies on their edge.
    std::vector<Cover> CoversOf(const Shape& shape) const {
        std::vector<Cover> covers;
        for (std::size_t i = 0; i < areaShapes.size(); ++i) {
            // The shapes lie in one array, back to front.
            if (areaShapes[i] <= &shape) continue;
            covers.push_back(
                {level.areas[i].settings.boundaryPoints, areaShapes[i]->style.stroke.has_value()});
        }
        return covers;
    }

    /// For each of the level's areas, the shape that it came from.
    std::vector<const Shape*> areaShapes;
};

}  // namespace

PackedPicture PackPicture(std::string_view svg, std::string description) {
    Drawing drawing = Drawing::FromSvg(svg);
    if (std::ranges::none_of(drawing.shapes,
                             [](const Shape& shape) { return shape.style.fill.has_value(); })) {
        throw Refusal("the picture has no area to paint");
    }
    // Must come before `LevelMaker`, whose shortest outline and edge lengths are in world units.
    drawing.FitToWorld();

    LevelDescription level = LevelMaker(drawing.shapes).level;
    level.pictureDescription = std::move(description);
    level.center = Vec2(0);
    if (!drawing.decor.empty()) level.decor.push_back(PictureImages::Decor(drawing.decor));
    // Drawn from the level, so its areas and outlines must be in place.
    level.pictureFullImage = PictureImages::Finished(level, drawing.decor);
    if (const auto fault = level.FindFault()) throw Refusal(*fault);

    // Also needs the level, and so comes before the move below.
    Bytes thumbnail = PictureImages::Thumbnail(level, drawing.decor);
    return {std::move(level), std::move(thumbnail)};
}

}  // namespace huevella
