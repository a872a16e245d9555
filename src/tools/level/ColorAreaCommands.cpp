/*
 * Edits one colour area in place: its boundary, its start position and its colours. Sampling the
 * spline replaces the boundary, while the trimming and simplifying commands work on whatever
 * points are there, so the order in which they are called matters, and sampling again undoes them.
 */
#include "tools/level/ColorAreaCommands.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/level/LevelController.h"
#include "tools/support/PolylineSimplifier.h"
#include "tools/support/Primitives.h"
#include "tools/support/Require.h"

namespace huevella::tools::ColorAreaCommands {
namespace {

constexpr float POINTS_PER_UNIT = 10;
// With many more, a step would be lost in the rounding and the sampling would never end.
constexpr float MOST_POINTS = 1e6f;
constexpr float DUPLICATE_DISTANCE = 0.005f;
constexpr float RETURN_DISTANCE = 0.01f;
constexpr float SIMPLIFY_TOLERANCE = 0.01f;

Color RandomColor() {
    const float hue = Random::Float(0, 1);
    const float saturation = Random::Float(0, 1);
    const float value = Random::Float(0, 1);
    // Turns hue, saturation and value into RGB. Each channel follows the same wave, shifted by a
    // third of the hue circle and clipped to 0 to 1. A hue of 0 gives (2, 0, 0), clipped to pure
    // red. A lower saturation then mixes in white, and a lower value darkens the result.
    const Vec3 wave = glm::abs(glm::fract(hue + Vec3(0, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f;
    const Vec3 rgb = value * glm::mix(Vec3(1), glm::clamp(wave, 0.0f, 1.0f), saturation);
    return {rgb.r, rgb.g, rgb.b, 1};
}

}  // namespace

void SetBoundaryPoints(ColorAreaConfig& area) {
    const Spline& spline = Require(area.Object().Find<Spline>(),
                                   fmt::format("The spline of area '{}'", area.Object().name));
    // Rounded up, so a length of 2.53 gives 26 steps. A length of 0 gives a count of 0 and an
    // infinite step, which ends the loop after the one point at the start.
    const float count = std::ceil(POINTS_PER_UNIT * spline.Length());
    // Written as a negation so that a length that is no number fails too.
    if (!(count <= MOST_POINTS)) throw std::out_of_range("The spline is too long to sample");

    std::vector<Vec2> points;
    for (float percent = 0; percent <= 1; percent += 1 / count) {
        points.emplace_back(spline.Evaluate(percent));
    }
    // The samples replace the old boundary only once all are there, so a failure on the way leaves
    // it whole.
    area.boundaryPoints = std::move(points);
}

void RemoveLastDuplicatePoints(ColorAreaConfig& area) {
    std::vector<Vec2>& points = area.boundaryPoints;
    if (points.empty()) return;
    const auto repeatsFirst = [first = points.front()](Vec2 point) {
        return glm::distance(point, first) < DUPLICATE_DISTANCE;
    };
    // The search starts at the second point, because the first is at distance 0 from itself and
    // would be removed as well.
    points.erase(std::remove_if(points.begin() + 1, points.end(), repeatsFirst), points.end());
}

void RemovePointsFromLast(ColorAreaConfig& area) {
    std::vector<Vec2>& points = area.boundaryPoints;
    // Runs from the back, so the latest return decides, and it goes along with all that follows
    // it: if points 3 and 7 of ten lie near the first, points 0 to 6 stay. The size is signed, so
    // that an empty list starts at -1 and skips the loop instead of wrapping round.
    for (auto i = std::ssize(points) - 1; i > 0; --i) {
        if (glm::distance(points[i], points.front()) < RETURN_DISTANCE) return points.resize(i);
    }
}

void ContextMenu(ColorAreaConfig& area) {
    if (area.boundaryPoints.empty()) return Log::Error("Boundary points is null or empty");
    SceneObject& markers = SceneObject::Create("Boundary Points");
    for (const Vec2 point : area.boundaryPoints) CreateMarker(point).SetParent(&markers);
}

void SimplifyBoundaryPoints(ColorAreaConfig& area) {
    area.boundaryPoints = SimplifyPolyline(area.boundaryPoints, SIMPLIFY_TOLERANCE);
}

void SetStartPosition(ColorAreaConfig& area) {
    if (const auto* level = area.Object().FindAbove<LevelController>()) {
        area.startPosition = Require(level->centerObj, "The level's centerObj").Position();
    }
}

void RandomizeColor(ColorAreaConfig& area) {
    area.rightColor = RandomColor();
    area.otherColor1 = RandomColor();
    area.otherColor2 = RandomColor();
}

void SetColorAreaColor(ColorAreaConfig& area, Color rightColor, Color otherColor1,
                       Color otherColor2) {
    area.rightColor = rightColor;
    area.otherColor1 = otherColor1;
    area.otherColor2 = otherColor2;
}

}  // namespace huevella::tools::ColorAreaCommands
