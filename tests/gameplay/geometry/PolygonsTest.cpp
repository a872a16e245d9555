/*
 * Tests the geometry behind the coloured areas: cutting polygons into triangles, laying texture
 * coordinates over a mesh, sampling points on a grid and measuring bounding boxes. Small cases
 * have their answers written out. Triangulation and sampling are also run on random polygons
 * against plain reference versions, and must agree with them exactly, in order as well as in
 * content. The random generators have fixed seeds, so a failing round can be repeated.
 */
#include <algorithm>
#include <limits>
#include <numeric>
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
    // The square gives clockwise triangles whichever way it is wound. An outline that crosses
    // itself may stop short, here after one triangle, and corners in a line or fewer than three
    // give none.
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

/// Ear clipping that tests every other corner against each ear, one point at a time.
std::vector<int> ClipEarsOneByOne(const Points& points) {
    const auto isInside = [](Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
        return Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0 &&
               Cross(b - a, point - a) >= 0;
    };
    float area = 0;
    for (std::size_t q = 0, p = points.size() - 1; q < points.size(); p = q++)
        area += Cross(points[p], points[q]);
    std::vector<int> corners(points.size());
    std::iota(corners.begin(), corners.end(), 0);
    // The walk below needs counterclockwise corners. Written as a negation, the test also reverses
    // a polygon whose area is zero or NaN.
    if (!(area * 0.5f > 0)) std::ranges::reverse(corners);

    std::vector<int> triangles;
    int left = int(corners.size());
    // Gives up after two full rounds without an ear, which is how an outline that cannot be cut
    // further ends; each ear cut renews the allowance.
    for (int attempts = 2 * left, v = left - 1; left > 2 && attempts > 0;) {
        --attempts;
        const int u = v < left ? v : 0;
        v = u + 1 < left ? u + 1 : 0;
        const int w = v + 1 < left ? v + 1 : 0;
        const Vec2 a = points[corners[u]], b = points[corners[v]], c = points[corners[w]];
        bool isEar = Cross(b - a, c - a) >= std::numeric_limits<float>::denorm_min();
        for (int p = 0; isEar && p < left; ++p) {
            if (p != u && p != v && p != w && isInside(a, b, c, points[corners[p]])) isEar = false;
        }
        if (!isEar) continue;
        // Putting w before v turns the counterclockwise corner into a clockwise triangle. For the
        // unit square u, v and w start as 3, 0 and 1, which gives 3, 1, 0.
        triangles.insert(triangles.end(), {corners[u], corners[w], corners[v]});
        // After this v names the corner that followed the one cut off, and the next attempt starts
        // from it as u.
        corners.erase(corners.begin() + v);
        attempts = 2 * --left;
    }
    return triangles;
}

/// Wavy rings, scribbles that cross themselves, and corners on a coarse lattice, where points
/// repeat, edges run in line and ears come out flat.
Points PolygonToCut(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(0, 1);
    const int count = 3 + int(random() % 60) + (random() % 4 == 0 ? 300 : 0);
    Points polygon(count);
    switch (random() % 3) {
        case 0: {
            const float waves = float(random() % 9), depth = 0.4f * unit(random);
            for (int i = 0; i < count; ++i) {
                const float angle = 2 * PI * float(i) / float(count);
                polygon[i] =
                    (1 + depth * std::sin(waves * angle)) * Vec2(std::cos(angle), std::sin(angle));
            }
            break;
        }
        case 1:
            for (Vec2& point : polygon) point = {unit(random) * 6 - 3, unit(random) * 6 - 3};
            break;
        default:
            for (Vec2& point : polygon) point = glm::floor(Vec2(unit(random), unit(random)) * 4.0f);
    }
    if (random() % 2) std::ranges::reverse(polygon);
    return polygon;
}

TEST(Triangulator, CutsTheSameEarsAsTestingEachCornerOneByOne) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        const Points polygon = PolygonToCut(random);
        ASSERT_EQ(Triangulator(polygon).Triangulate(), ClipEarsOneByOne(polygon)) << round;
    }
}

TEST(MeshUvs, CentreOnTheOriginOrStartAtTheCorner) {
    using MeshBuilderUtils::GetStandardUvsXY;
    const std::vector<Vec3> vertices{{-1, 0, 0}, {3, 0, 0}, {3, 2, 0}, {-1, 2, 0}};
    // The mesh spans 4 by 2 and reaches at most 3 from the origin. Centred there, both axes are
    // divided by 2 * 3 and moved by a half, so the corner (3, 2) lands at (1, 2 / 6 + 0.5) = (1, 5
    // / 6).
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
    // At a spacing of 0.1 the square holds 10 by 10 points, its right and top sides left out; the
    // triangle holds 10 + 9 + ... + 1 = 55 and the small box 4 by 3.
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
        // The comparison below is exact, so the coordinates are added up step by step, column
        // after column; multiplying an index by the spacing could round differently.
        for (float x = box.min.x; x <= box.max.x; x += 0.1f) {
            for (float y = box.min.y; y <= box.max.y; y += 0.1f) {
                // From the highest sorting order down, 9, 5, 2: the first area that holds the
                // point takes it, and the break keeps it from those beneath.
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
    // The box passed in starts at the origin and is only widened, so (0, 0) stays its lower corner
    // although the areas begin at (1, 2).
    EXPECT_EQ((Rect{min, max}), (Rect{{0, 0}, {3, 5}}));
    EXPECT_EQ(CalculateBoundingBox(areas), (Rect{{1, 2}, {3, 5}}));
    areas.clear();
    EXPECT_EQ(CalculateBoundingBox(areas), Rect());
}

}  // namespace
}  // namespace huevella
