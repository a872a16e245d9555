#include "content/pack/AreaPlanning.h"

#include <algorithm>

#include "content/pack/CellMask.h"
#include "content/pack/Refusal.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

using namespace PictureMetrics;

constexpr float SMALLEST_BRUSH = 5;
constexpr float LARGEST_BRUSH = 12;
/// So many brush widths cross an area of the picture's average size.
constexpr float STROKES_PER_AREA = 5.5f;
/// A picture without outlines is all painting, and would be over too soon.
constexpr float STROKES_PER_GALLERY_AREA = 8;
/// The tip's radius, with enough to spare that it slips through without sticking.
constexpr float TIP_CLEARANCE = PEN_TIP_RADIUS + CellMask::CELL_SIZE;
/// Half of what the game allows, since nobody paints every last corner.
constexpr float MOST_OUT_OF_REACH = UNPAINTED_SHARE / 2;

struct Footprint {
    /// All of the area, and what of it no later area covers.
    CellMask whole;
    CellMask visible;
};

std::vector<Footprint> FootprintsOf(std::span<const AreaDescription> areas) {
    std::vector<Footprint> footprints;
    for (const AreaDescription& area : areas) {
        const CellMask whole = CellMask::Inside(area.settings.boundaryPoints);
        for (Footprint& behind : footprints) behind.visible = behind.visible.Without(whole);
        footprints.push_back({whole, whole});
    }
    return footprints;
}

float BrushSizeFor(std::span<const Footprint> footprints, bool isGallery) {
    float total = 0;
    for (const Footprint& footprint : footprints) total += footprint.visible.Area();
    const float width = std::sqrt(total / footprints.size()) /
                        (isGallery ? STROKES_PER_GALLERY_AREA : STROKES_PER_AREA);
    return std::clamp(std::round(width / BRUSH_WIDTH), SMALLEST_BRUSH, LARGEST_BRUSH);
}

/// The game also counts the sample points that lie hidden under later areas. This allows for them,
/// so that painting what can be seen is enough.
float PointMultiplierFor(const Footprint& footprint, bool isGallery) {
    const float hidden = footprint.whole.Area() - footprint.visible.Area();
    // A picture with outlines samples what is visible on two grids.
    const float visible = footprint.visible.Area() * (isGallery ? 1 : 2);
    const float unpainted = (hidden + UNPAINTED_SHARE * visible) / (hidden + visible);
    return UNPAINTED_SHARE / unpainted;
}

/// Finds the pen's start, and checks that the brush gets almost everywhere from there.
Vec2 PlanStart(std::span<const Vec2> boundary, const Footprint& footprint, float brushRadius) {
    const CellMask walls = CellMask::Along(boundary);
    const CellMask roomForTip = footprint.whole.Without(walls).Shrunk(TIP_CLEARANCE);
    if (roomForTip.Area() == 0) throw Refusal("the area is too small for the pen tip to enter");

    const CellMask inView = footprint.visible.Without(walls);
    if (inView.Shrunk(TIP_CLEARANCE).Area() == 0)
        throw Refusal("the area is hidden by those in front of it");

    const Vec2 start = inView.DeepestPoint();
    const CellMask painted = roomForTip.ConnectedTo(start).Grown(brushRadius);
    for (const CellMask* wanted : {&footprint.whole, &footprint.visible}) {
        if (wanted->Without(painted).Area() > MOST_OUT_OF_REACH * wanted->Area()) {
            throw Refusal("the pen tip cannot cover the area: widen its narrow parts, or split it");
        }
    }
    return start;
}

}  // namespace

void PlanPainting(LevelDescription& level, std::span<const std::string> places) {
    const std::vector<Footprint> footprints = FootprintsOf(level.areas);
    const bool isGallery = level.outlines.empty();
    level.brushSizeMultiplier = BrushSizeFor(footprints, isGallery);
    const float brushRadius = BRUSH_WIDTH * level.brushSizeMultiplier / 2;

    for (std::size_t i = 0; i < level.areas.size(); ++i) {
        ColorAreaSettings& area = level.areas[i].settings;
        area.startPosition = Within(
            places[i], [&] { return PlanStart(area.boundaryPoints, footprints[i], brushRadius); });
        area.areaPointMultiplier = PointMultiplierFor(footprints[i], isGallery);
    }
}

}  // namespace huevella
