/*
 * Feeds arbitrary bytes to the level bundle reader and, when they yield a level without a fault,
 * does the work that playing it calls for: decoding its images, following its outlines, cutting
 * its areas into triangles and sampling them. Input that is turned away ends the try quietly; only
 * an accepted level has to keep the promises. The seeds are two bundles written by the same class
 * that reads them.
 */
#include <cmath>

#include "data/bundles/LevelBundle.h"
#include "engine/image/Bitmap.h"
#include "fuzz/Fuzzer.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/geometry/Triangulator.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

constexpr int SAMPLES_PER_SEGMENT = 60;

void Trace(const Curve& outline) {
    const CurveRuler ruler(outline, SAMPLES_PER_SEGMENT);
    // Zero, subnormal, infinite and NaN lengths all fail here, so the shares below are taken of a
    // usable number.
    fuzz::Require(std::isnormal(ruler.Length()), "an outline has a length");
    for (const float share : {0.0f, 0.3f, 1.0f}) {
        const Vec2 point = outline.At(ruler.ParameterAt(share * ruler.Length()));
        fuzz::Require(std::isfinite(point.x) && std::isfinite(point.y),
                      "an outline can be followed");
    }
}

void PrepareToPaint(const std::vector<AreaDescription>& areas) {
    std::vector<SampledArea> sampled;
    for (const AreaDescription& area : areas) {
        // The triangles are dropped; what counts is that cutting comes to an end without a crash.
        Triangulator(area.settings.boundaryPoints).Triangulate();
        sampled.push_back({{area.settings.boundaryPoints}, area.settings.sortingOrder});
    }
    PolygonUtilities::GetAllPointsInsideMultiplePolygons(sampled, PictureMetrics::SAMPLE_SPACING);
}

}  // namespace

std::vector<Bytes> fuzz::Seeds() {
    const std::vector<Vec2> corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const ImageDescription image{EncodePng(Bitmap(2, 1)), 40};
    const AreaDescription area{"Wall", Curve::Straight(corner, true), {.boundaryPoints = corner}};
    const LevelDescription level{.outlines = {{"Rim", Curve::Through(corner, true)}},
                                 .areas = {area, area},
                                 .decor = {{"Eye", image}},
                                 .pictureDescription = "could you?",
                                 .pictureFullImage = image,
                                 .center = Vec2(1)};
    // The first bundle has something of everything, with the same area twice and so two areas of
    // equal sorting order; the second has a single area.
    return {LevelBundle::Of(1, level).Write(), LevelBundle::Of(2, {.areas = {area}}).Write()};
}

void fuzz::Try(ByteView input) {
    const auto bundle = LevelBundle::Read(input);
    const LevelBundle::Asset* asset = bundle ? bundle->LevelAsset() : nullptr;
    if (!asset || asset->level.FindFault()) return;

    const LevelDescription& level = asset->level;
    DecodePng(level.pictureFullImage.png);
    for (const DecorDescription& decor : level.decor) DecodePng(decor.image.png);
    for (const OutlineDescription& outline : level.outlines) Trace(outline.spline);
    PrepareToPaint(level.areas);
}

}  // namespace huevella
