/*
 * Times the point sampling and triangulation of 200 overlapping shapes. The shapes are made once,
 * outside the timing; each pass copies them, samples them all together, then samples and
 * triangulates them one by one.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/geometry/Triangulator.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

constexpr int AREAS = 200;
constexpr int POINTS_PER_AREA = 300;

/// Overlapping flowers, two to six units across, strewn over the picture box.
std::vector<SampledArea> Flowers() {
    // The fixed seed gives the same flowers on each run, so that timings can be compared.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> place(-3, 3);
    std::uniform_real_distribution<float> size(1, 3);
    std::vector<SampledArea> areas(AREAS);
    for (int index = 0; index < AREAS; ++index) {
        const Vec2 center{place(random), place(random)};
        const float radius = size(random);
        for (int point = 0; point < POINTS_PER_AREA; ++point) {
            const float angle = 2 * PI * point / POINTS_PER_AREA;
            // Three to eight petals, by index: flower 7 has 3 + 7 % 6 = 4. The reach runs from 0.6
            // to 1 times the radius.
            const float reach = radius * (0.8f + 0.2f * std::cos((3 + index % 6) * angle));
            areas[index].polygonData.points.push_back(
                center + reach * Vec2(std::cos(angle), std::sin(angle)));
        }
        areas[index].sortingOrder = index;
    }
    return areas;
}

/// Both grids and the mesh of every area.
void SampleAndTriangulateAreas(benchmark::State& state) {
    const std::vector<SampledArea> flowers = Flowers();
    for (auto _ : state) {
        // A fresh copy, so that nothing the sampling may leave in the areas reaches the next pass;
        // the copying is timed too.
        std::vector<SampledArea> areas = flowers;
        PolygonUtilities::GetAllPointsInsideMultiplePolygons(areas, PictureMetrics::SAMPLE_SPACING);
        for (SampledArea& area : areas) {
            PolygonUtilities::GetAllPointsInsidePolygon(area, PictureMetrics::SAMPLE_SPACING);
            benchmark::DoNotOptimize(Triangulator(area.polygonData.points).Triangulate());
        }
    }
}
BENCHMARK(SampleAndTriangulateAreas);

}  // namespace
}  // namespace huevella
