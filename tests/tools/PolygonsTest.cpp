/*
 * Checks polygon clipping, point sampling inside polygons, the two subtractor components and the
 * crossing of segments. Most inputs are axis-aligned squares from one helper, so areas and corners
 * can be followed by eye. Clipping results are judged by the number of pieces and their summed
 * signed area, the subtractors by the exact order of points left in their collider.
 */
#include "support/EngineTest.h"
#include "tools/Near.h"
#include "tools/polygons/PolygonSampling.h"
#include "tools/polygons/Subtractors.h"
#include "tools/polygons/SutherlandHodgmanModified.h"

namespace huevella::tools {
namespace {

using namespace SutherlandHodgmanModified;

// Corners run counter-clockwise from the lower left. Adding the plain number side moves both
// coordinates, which gives the opposite corner.
Polygon Square(Vec2 corner, float side) {
    return {corner, corner + Vec2(side, 0), corner + side, corner + Vec2(0, side)};
}

// Sums signed areas, so a clockwise piece would subtract and overlapping pieces would count twice.
// For the unit square the cross products are 0, 1, 1 and 0, and half their sum is 1.
float AreaOf(const std::vector<Polygon>& pieces) {
    float area = 0;
    for (const Polygon& piece : pieces) {
        for (std::size_t i = 0; i < piece.size(); ++i)
            area += Cross(piece[i], piece[(i + 1) % piece.size()]) / 2;
    }
    return area;
}

TEST(Clipper, PiecesOfEachOperationAddUp) {
    using enum BooleanOperation;
    const Polygon overlapping = Square({0.5f, 0.5f}, 1), within = Square({0.25f, 0.25f}, 0.5f);
    const Polygon apart = Square({3, 0}, 1);
    const struct {
        // A reference, so the polygons have to be named variables that outlive the table.
        const Polygon& clip;
        BooleanOperation operation;
        std::size_t pieces;
        // The overlap is 0.5 by 0.5, or 0.25. That leaves 0.75 of each square, so ExclusiveOr has
        // 1.5 and Union 1.75. Squares that lie apart still give one intersection piece, with no
        // area, while an operation outside the enumeration gives no pieces.
        float area;
    } cases[] = {
        {overlapping, Intersection, 1, 0.25f},
        {overlapping, Difference, 2, 0.75f},
        {overlapping, ExclusiveOr, 4, 1.5f},
        {overlapping, Union, 5, 1.75f},
        {within, Difference, 4, 0.75f},
        {within, Union, 5, 1},
        {apart, Intersection, 1, 0},
        {apart, ExclusiveOr, 2, 2},
        {overlapping, BooleanOperation(4), 0, 0},
    };
    for (int row = 0; const auto& expected : cases) {
        const auto pieces = BooleanOperations(Square({0, 0}, 1), expected.clip, expected.operation);
        EXPECT_EQ(pieces.size(), expected.pieces) << row;
        EXPECT_NEAR(AreaOf(pieces), expected.area, 1e-5) << row;
        ++row;
    }
    EXPECT_TRUE(Near(BooleanOperations(Square({0, 0}, 1), overlapping, Difference)[0],
                     {{1, 0}, {1, .5}, {0, .5}, {0, 0}}));
}

TEST(PolygonSampling, GridRunsColumnByColumnFromTheCorner) {
    const std::vector<Vec2> points =
        PolygonPointDistributor::GetRuntimeAreaPoints(Square({0, 0}, 1));
    ASSERT_EQ(points.size(), 100u);
    // Ten steps of 0.1 along each axis, with y running fastest: point 1 is one step up, and point
    // 99 is (.9, .9) because the far edges at 1 are left out.
    EXPECT_TRUE(Near(std::array{points[0], points[1], points[99]}, {{0, 0}, {0, .1}, {.9, .9}}));
    EXPECT_TRUE(PolygonPointDistributor::GetRuntimeAreaPoints({}).empty());
    EXPECT_ANY_THROW(PolygonUtilities::DistributePointsInsidePolygon({}, 0.1f));
    EXPECT_ANY_THROW(PolygonUtilities::DistributePointsInsidePolygon(Square({0, 0}, 1), 0));
}

class Subtracting : public EngineTest {
protected:
    static PolygonCollider& Collider(Polygon points) {
        auto& collider = SceneObject::Create().Add<PolygonCollider>();
        collider.SetPoints(std::move(points));
        return collider;
    }
};

TEST_F(Subtracting, HoleIsAppendedOnlyWhenWhollyInsideEvenInALargePolygon) {
    auto& subtractor = SceneObject::Create().Add<PolygonSubtractor>();
    subtractor.originalPolygon = Collider(Square({0, 0}, 50));
    // Reaches x = 51, beyond the edge at 50, so the subtraction made while the frames run must
    // leave the polygon unchanged.
    subtractor.subtractPolygon = Collider(Square({49, 20}, 2));
    RunFrames();
    EXPECT_EQ(subtractor.originalPolygon->Points(), Square({0, 0}, 50));

    subtractor.subtractPolygon->SetPoints(Square({20, 20}, 1));
    subtractor.SubtractPolygon();
    // The hole's points follow the outline in reverse order, which makes them clockwise inside a
    // counter-clockwise outline.
    EXPECT_TRUE(Near(subtractor.originalPolygon->Points(),
                     {{0, 0}, {50, 0}, {50, 50}, {0, 50}, {20, 21}, {21, 21}, {21, 20}, {20, 20}}));
}

TEST_F(Subtracting, CoveredCornerGivesWayToTheIntrudingOne) {
    auto& subtractor = SceneObject::Create().Add<PolygonSubtractorExtend>();
    RunFrames();
    EXPECT_TRUE(log.Contains("TargetPolygon or SubtractorPolygon is not assigned."));
    subtractor.targetPolygon = Collider(Square({0, 0}, 2));
    subtractor.subtractorPolygon = Collider(Square({1, 1}, 2));
    subtractor.SubtractPolygon();
    // (2, 2) lies inside the subtractor and is dropped, while (1, 1) lies inside the target and is
    // added at the end. The crossings at (2, 1) and (1, 2) do not become points.
    EXPECT_TRUE(Near(subtractor.targetPolygon->Points(), {{0, 0}, {2, 0}, {0, 2}, {1, 1}}));
}

TEST(Segments, MeetOnlyWithinBoth) {
    const auto meet = PolygonSubtractor::LineSegmentsIntersect;
    EXPECT_EQ(meet({0, 0}, {4, 0}, {1, -1}, {1, 3}), Vec2(1, 0));
    // The upright segment stops short at y = 1, and the next one crosses the line at x = 5, past
    // its end at 4. The last pair overlaps along one line, which counts as no meeting.
    EXPECT_FALSE(meet({0, 0}, {4, 0}, {1, 1}, {1, 3}));
    EXPECT_FALSE(meet({0, 0}, {4, 0}, {5, -1}, {5, 3}));
    EXPECT_FALSE(meet({0, 0}, {4, 0}, {1, 0}, {2, 0}));
}

}  // namespace
}  // namespace huevella::tools
