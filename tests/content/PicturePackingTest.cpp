/*
 * Packs SVG snippets and checks the level that comes out: areas, outlines, decor, images and
 * painting rules. Most tests add a fixed backdrop, which makes 10 file units 1 world unit, so the
 * expected places can be worked out by hand. The backdrop is then area 0 and the tested shape area
 * 1. The last tests cover the choice of decoy colours and the reasons for which a drawing is
 * refused.
 */
#include <gmock/gmock.h>

#include "content/pack/Decoys.h"
#include "content/pack/PicturePacking.h"
#include "content/pack/Polygons.h"
#include "content/pack/Refusal.h"
#include "engine/image/Bitmap.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A picture with this square around it keeps its proportions: 10 units of the file to 1 of the
/// world.
const std::string BACKDROP = R"(<rect x="-59" y="-59" width="118" height="118" fill="#00f"/>)";

PackedPicture Pack(const std::string& shapes) {
    return PackPicture("<svg xmlns='http://www.w3.org/2000/svg'>\n" + shapes + "</svg>", "please");
}

float LengthOf(const OutlineDescription& outline) {
    return CurveRuler(outline.spline, 60).Length();
}

Pixel CenterPixel(const Bytes& png) {
    const Bitmap bitmap = DecodePng(png).value();
    return bitmap.At(bitmap.width / 2, bitmap.height / 2);
}

TEST(PicturePacking, EveryKindOfShapeLandsWhereItWasDrawnWithYUpwards) {
    // Expected boxes are in world units with y upwards. The first circle spans x 0 to 20 and y 10
    // to 30 in the file, so it lands at x 0 to 2 and y -3 to -1.
    const std::vector<std::pair<std::string, Rect>> cases{
        {R"(<circle cx="10" cy="20" r="10"/>)", {{0, -3}, {2, -1}}},
        {R"svg(<ellipse rx="20" ry="10" transform="translate(10) rotate(90)"/>)svg",
         {{0, -2}, {2, 2}}},
        {R"svg(<g transform="scale(2 -1)"><rect width="20" height="30" rx="5"/></g>)svg",
         {{0, 0}, {4, 3}}},
        {R"svg(<polygon points="0,0 30,0 0,30" transform="rotate(180 10 10)"/>)svg",
         {{-1, -2}, {2, 1}}},
        {R"svg(<polyline points="0 0 20 0 20 20" transform="matrix(1 0 0 2 -5 0)"/>)svg",
         {{-0.5, -4}, {1.5, 0}}},
        {R"(<path d="M0 0 q20-40 40 0z"/>)", {{0, 0}, {4, 2}}},
        {R"(<path d="M0 0 a20 20 0 0 0 40 0z"/>)", {{0, -2}, {4, 0}}},
    };
    for (const auto& [shape, expected] : cases) {
        // Area 0 is the backdrop, so the shape is area 1.
        const Rect box = PolygonUtilities::BoundsOf(
            Pack(BACKDROP + shape).level.areas.at(1).settings.boundaryPoints);
        EXPECT_LT(glm::distance(box.min, expected.min) + glm::distance(box.max, expected.max), 0.02)
            << shape;
    }
}

TEST(PicturePacking, SubpathsBecomeOutlinesAndAreasInOrderWithDecorBetween) {
    // There is no backdrop, so the drawing is fitted by itself: its 100 by 50 units are centred
    // and scaled by 0.118, which makes the longer side 11.8. The shift by 500 therefore leaves no
    // trace.
    const LevelDescription level = Pack(R"svg(
        <g style="stroke: black; fill: red" transform="translate(500 500)">
          <path id="Twins" d="M0 0h40v40h-40z M60 0h40v40h-40z"/>
          <line y1="50" x2="100" y2="50"/>
          <g id="decor"><circle cx="20" cy="10" r="5" stroke="none"/></g>
        </g>)svg")
                                       .level;

    // Two from the path's two squares and one from the line, which is open and gives no area.
    ASSERT_EQ(level.outlines.size(), 3u);
    EXPECT_TRUE(level.outlines[1].settings.isLoop);
    EXPECT_FALSE(level.outlines[2].settings.isLoop);
    EXPECT_NEAR(LengthOf(level.outlines[2]), 11.8, 1e-3);

    ASSERT_EQ(level.areas.size(), 2u);
    ASSERT_EQ(level.decor.size(), 1u);
    EXPECT_EQ(level.areas[0].name, "Twins");
    EXPECT_EQ(level.areas[0].settings.rightColor, Color::Hex(0xff0000));
    // The dot at 20, 10 lies 30 left of and 15 above the centre at 50, 25, and y turns upwards.
    EXPECT_LT(glm::distance(level.decor[0].position, Vec2(-30, 15) * 0.118f), 1e-3);
    EXPECT_EQ(CenterPixel(level.decor[0].image.png), (Pixel{255, 0, 0, 255}));

    const std::vector<int> orders{0, level.areas[0].settings.sortingOrder,
                                  level.areas[1].settings.sortingOrder, level.decor[0].sortingOrder,
                                  level.outlines[0].settings.sortingOrder};
    // Finds the first pair that does not rise, so reaching the end means strictly rising orders:
    // areas, then decor, then outlines, all above 0.
    EXPECT_EQ(std::ranges::adjacent_find(orders, std::greater_equal()), orders.end());
}

TEST(PicturePacking, ThumbnailIsTheLineDrawingOrElsePale) {
    const PackedPicture outlined = Pack(R"(<circle r="9" fill="#f00" stroke="#000"/>)");
    // White although the circle is red, because a drawing with lines shows only those in its
    // thumbnail.
    EXPECT_EQ(CenterPixel(outlined.thumbnailPng), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(CenterPixel(outlined.level.pictureFullImage.png), (Pixel{255, 0, 0, 255}));

    const Pixel pale = CenterPixel(Pack(R"(<circle r="9" fill="#f00"/>)").thumbnailPng);
    // Pure red has no green, so a value between 128 and 230 means the colour was mixed with much
    // white but not lost.
    EXPECT_THAT(pale.g, testing::AllOf(testing::Gt(128), testing::Lt(230)));
}

TEST(PicturePacking, TrimmedOutlinesStopAtTheAreasInFront) {
    const auto outlinesOf = [](const std::string& trim, const std::string& front) {
        return Pack(BACKDROP + "<circle r='30' stroke='#000' data-trim='" + trim + "'/>" + front)
            .level.outlines;
    };
    // Covers y 0 to 40 of the file, which is the lower half of the circle.
    const std::string lowerHalf = R"(<rect x="-40" width="80" height="40"/>)";
    EXPECT_TRUE(outlinesOf("false", lowerHalf).at(0).settings.isLoop);

    // The circle starts at its top, so what is left of it runs across its start.
    const auto arch = outlinesOf("true", lowerHalf);
    ASSERT_EQ(arch.size(), 1u);
    EXPECT_FALSE(arch[0].settings.isLoop);
    // Half of a circle with a radius of 3 world units, about 9.42.
    EXPECT_NEAR(LengthOf(arch[0]), 3 * PI, 0.12);
    // One unbroken line that begins at the left end, not at the circle's top.
    EXPECT_NEAR(arch[0].spline.points.front().position.x, -3, 0.01);

    // A band across the middle cuts the circle on both sides and leaves an upper and a lower arc.
    EXPECT_EQ(outlinesOf("true", R"(<rect x="-40" y="-5" width="80" height="10"/>)").size(), 2u);
    // This half disc has the circle's own edge as its border. Touching the line does not cover it,
    // so the loop stays whole.
    EXPECT_TRUE(
        outlinesOf("true", R"(<path d="M-30 0a30 30 0 0 0 60 0z"/>)").at(0).settings.isLoop);
}

TEST(PicturePacking, PenStartsInViewAndPaintingWhatIsVisibleIsEnough) {
    // The front circle has a radius of 4.5 in the world and the back one 5.9, so only a ring 1.4
    // wide can be seen of the back one.
    const LevelDescription level = Pack(R"(<circle r="59" fill="#f00"/><circle r="45"/>)").level;
    const ColorAreaSettings& ring = level.areas[0].settings;
    EXPECT_GT(DepthInPolygon(ring.startPosition, ring.boundaryPoints), 0.5);
    // The deepest point of the whole disc is its centre, which is hidden. Together the two checks
    // put the start well inside the visible ring.
    EXPECT_GT(glm::length(ring.startPosition), 5);

    SampledArea area{{ring.boundaryPoints}};
    PolygonUtilities::GetAllPointsInsidePolygon(area, PictureMetrics::SAMPLE_SPACING);
    // Counts the sample points under the front circle. Kept as a float so that the division below
    // is not a whole-number one.
    const float hidden =
        std::ranges::count_if(area.runtimeAreaPoints, [](Vec2 p) { return glm::length(p) < 4.5f; });
    const float hiddenShare = hidden / area.runtimeAreaPoints.size();
    // The share that may stay unpainted is all that is hidden plus a fifth of the rest. With about
    // 0.58 hidden, that is 0.58 + 0.2 * 0.42, or about 0.66.
    EXPECT_NEAR(PictureMetrics::UNPAINTED_SHARE / ring.areaPointMultiplier,
                hiddenShare + 0.2 * (1 - hiddenShare), 0.01);
    // Nothing lies in front of this circle, so its multiplier stays at 1.
    EXPECT_NEAR(level.areas[1].settings.areaPointMultiplier, 1, 1e-5);
}

TEST(PicturePacking, DecoysStandApartFromEveryColourAndEachOther) {
    unsigned variety = 0;
    // Steps through about 4,000 colours spread over the whole range, each with another variety
    // number.
    for (std::uint32_t rgb = 0; rgb <= 0xffffff; rgb += 4099) {
        const Color right = Color::Hex(rgb);
        const auto [first, second] = PickDecoys(right, ++variety);
        ASSERT_GT(std::min({ColorDistance(right, first), ColorDistance(right, second),
                            ColorDistance(first, second)}),
                  0.16)
            << rgb;
    }
}

TEST(PicturePacking, WhatCannotBePlayedIsRefusedWithShapeAndReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"(<path id="Bow" d="M0 0L40 40V0L0 40z"/>)",
         R"(<path id="Bow"> on line 2: the area crosses itself)"},
        {R"(<path d="M0 0H40V40L20 0L0 40z"/>)", "crosses itself"},
        {BACKDROP + "\n" + R"(<rect width="50" height="2"/>)",
         "<rect> on line 3: the area is too small"},
        {BACKDROP + R"(<path d="M0 0h20v9h10v-9h20v20h-20v-9h-10v9h-20z"/>)", "cannot cover"},
        {R"(<circle r="20"/>)" + BACKDROP, "<circle> on line 2: the area is hidden"},
        {BACKDROP + R"(<path d="M0 0h30"/>)", "encloses nothing"},
        {BACKDROP + R"(<line x2="0.5" stroke="red"/>)", "too short to trace"},
        {R"(<circle r="9" fill="none" stroke="red"/>)", "no area"},
        {R"(<g id="decor"><circle r="9"/></g>)", "no area"},
        {BACKDROP + "<text>Hi</text>", "<text> on line 2: the element is not supported"},
        {R"svg(<circle r="9" fill="url(#glow)"/>)svg", "not a plain colour"},
        {R"(<circle r="9" fill="blurple"/>)", "not a plain colour"},
        {R"(<circle r="9" opacity=".5"/>)", "must be opaque"},
        {R"(<circle r="9%"/>)", "not a plain number"},
        {R"(<circle r="1e30"/>)", "out of range"},
        {R"svg(<g transform="spin(3)"><circle r="9"/></g>)svg",
         "<g> on line 2: the transform 'spin'"},
        {R"(<path d="M0 0 X"/>)", "path data"},
        {"<circle r='9'>", "line 2"},
    };
    for (const auto& [shapes, reason] : cases) {
        const auto pack = [&] { Pack(shapes); };
        EXPECT_THAT(pack, ThrowsMessage<Refusal>(HasSubstr(reason))) << shapes;
    }
}

}  // namespace
}  // namespace huevella
