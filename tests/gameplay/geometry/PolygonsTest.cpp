#include <random>

#include <gtest/gtest.h>

#include "gameplay/geometry/MeshUvs.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/geometry/Triangulator.h"

namespace huevella {
namespace {

using namespace PolygonUtilities;
using Points = std::vector<Vec2>;

const Points UNIT_SQUARE{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

TEST(Triangulator, GivesClockwiseEarsInTheOrderFound) {
    const std::vector<std::pair<Points, std::vector<int>>> cases{
        {UNIT_SQUARE, {3, 1, 0, 1, 3, 2}},
        {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {0, 2, 3, 2, 0, 1}},
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {0, 2, 1, 3, 5, 4, 0, 3, 2, 3, 0, 5}},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {3, 1, 2}},
        {{{0, 0}, {1, 1}, {2, 2}}, {}},
        {{{0, 0}, {1, 1}}, {}},
        {{}, {}},
    };
    for (const auto& [polygon, triangles] : cases)
        EXPECT_EQ(Triangulator(polygon).Triangulate(), triangles);
}

TEST(MeshUvs, CentreOnTheOriginOrStartAtTheCorner) {
    using MeshBuilderUtils::GetStandardUvsXY;
    const std::vector<Vec3> vertices{{-1, 0, 0}, {3, 0, 0}, {3, 2, 0}, {-1, 2, 0}};
    EXPECT_LT(glm::distance(GetStandardUvsXY(vertices, true, true)[2], Vec2(1, 5 / 6.0f)), 1e-6);
    EXPECT_LT(glm::distance(GetStandardUvsXY(vertices, true, true)[0], Vec2(1 / 3.0f, 0.5f)), 1e-6);
    EXPECT_EQ(GetStandardUvsXY(vertices, true, false)[2], Vec2(1, 0.5f));
    EXPECT_EQ(GetStandardUvsXY(vertices, false, false), UNIT_SQUARE);
}

TEST(SampleGrid, CountsLeftAndBottomSidesAndAppendsEveryTime) {
    const std::vector<std::pair<Points, std::size_t>> cases{
        {UNIT_SQUARE, 100},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 100},
        {{{0, 0}, {1, 0}, {0, 1}}, 55},
        {{{0, 0}, {0.35f, 0}, {0.35f, 0.25f}, {0, 0.25f}}, 12},
    };
    for (const auto& [polygon, count] : cases) {
        SampledArea area{{polygon}};
        GetAllPointsInsidePolygon(area, 0.1f);
        EXPECT_EQ(area.runtimeAreaPoints.size(), count);
        GetAllPointsInsidePolygon(area, 0.1f);
        EXPECT_EQ(area.runtimeAreaPoints.size(), 2 * count);
    }
}

/// Half of the corners lie on tenths, where the grid's rounding decides.
Points RandomPolygon(std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-3, 3);
    Points polygon(3 + random() % 12);
    for (Vec2& point : polygon) {
        point = {coordinate(random), coordinate(random)};
        if (random() % 2) point = glm::round(point * 10.0f) / 10.0f;
    }
    return polygon;
}

TEST(SampleGrid, GivesEachPointToTheTopMostAreaExactlyAsTestingThemOneByOne) {
    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        std::vector<SampledArea> areas;
        for (int order : {2, 9, 5}) areas.push_back({{RandomPolygon(random)}, order});

        std::array<Points, 3> expected;
        const Rect box = CalculateBoundingBox(areas);
        for (float x = box.min.x; x <= box.max.x; x += 0.1f) {
            for (float y = box.min.y; y <= box.max.y; y += 0.1f) {
                for (int index : {1, 2, 0}) {
                    if (!IsPointInPolygon({x, y}, areas[index].polygonData.points)) continue;
                    expected[index].emplace_back(x, y);
                    break;
                }
            }
        }

        GetAllPointsInsideMultiplePolygons(areas, 0.1f);
        for (int index : {0, 1, 2})
            ASSERT_TRUE(areas[index].runtimeAreaPoints == expected[index]) << round;
    }
}

TEST(AreaBounds, WidenTheCallersBoxOrStandAlone) {
    std::vector<SampledArea> areas{{{{{2, 2}, {3, 2}, {3, 5}}}}, {{{{1, 3}, {2, 3}, {2, 4}}}}};
    Vec2 min{}, max{};
    GetBoundingBoxOfMultiplePolygons(areas, min, max);
    EXPECT_EQ((Rect{min, max}), (Rect{{0, 0}, {3, 5}}));
    EXPECT_EQ(CalculateBoundingBox(areas), (Rect{{1, 2}, {3, 5}}));
    areas.clear();
    EXPECT_EQ(CalculateBoundingBox(areas), Rect());
}

}  // namespace
}  // namespace huevella
