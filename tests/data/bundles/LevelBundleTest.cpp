/*
 * Checks that a level survives the way into a bundle and out again as a scene object, and that
 * bundles which are unplayable, damaged or too large once unfolded are refused. The tests on the
 * engine fixture start from one sample, which BundleOf packs and OpenLevel turns into an object;
 * DescribeLevel leads back to a description that can be compared. The test of unfolding builds its
 * files with the FlatBuffers builder instead, as it needs many entries that point at one stored
 * table.
 */
#include "data/bundles/LevelBundle.h"
#include "data/bundles/LevelObject.h"
#include "data/formats/FlatBufferSupport.h"
#include "data/schema/LevelBundle_generated.h"
#include "engine/scene/Scenes.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/level/LevelController.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

/// No field is left at its default, so that one which is dropped or swapped shows.
LevelDescription SmallLevel() {
    const std::vector<Vec2> triangle{{0, 0}, {2, 0}, {0, 3}};
    const ImageDescription image{EncodePng(Bitmap(2, 1, {1, 2, 3, 255})), 40};
    return {.outlines = {{"Rim",
                          Curve::Through(triangle, true),
                          {false, true, 1.5f, 7, 3, false, true}},
                         {"Seam", Curve::Straight(triangle), {true, false}}},
            .areas = {{"Sail",
                       Curve::Straight(triangle, true),
                       {triangle,
                        Color::Hex(0x102030),
                        Color::Hex(0x405060),
                        WHITE,
                        4,
                        0.5f,
                        {0.5f, 1},
                        2}}},
            .decor = {{"Eye", image, {1, 2}, {3, 4}, 20}},
            .pictureDescription = "could you?",
            .pictureFullImage = image,
            .brushSizeMultiplier = 6,
            .center = Vec2(1, -1)};
}

// The number given here comes back in the name of the opened object, "level_5".
Bytes BundleOf(LevelDescription level) {
    return LevelBundle::Of(5, std::move(level)).Write();
}

using LevelBundleTest = EngineTest;

TEST_F(LevelBundleTest, LevelComesBackWholeFromFileObjectAndCopy) {
    const Handle<LevelController> level = OpenLevel(BundleOf(SmallLevel()));
    ASSERT_TRUE(level);
    const SceneObject& copy = level->Object().Copy();
    EXPECT_EQ(level->Object().name, "level_5");
    EXPECT_TRUE(DescribeLevel(*level) == SmallLevel());

    // The original is gone before the copy is described, so a copy that still leaned on anything
    // of the original would show here.
    level->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(DescribeLevel(copy.Get<LevelController>()) == SmallLevel());
}

TEST_F(LevelBundleTest, EveryOpeningGivesAFreshInactiveLevelThatOutlivesTheScene) {
    const Bytes bytes = BundleOf(SmallLevel());
    const Handle<LevelController> first = OpenLevel(bytes);
    first->Object().SetActive(true);
    // Waking the level leaves its decor asleep. The decor is then woken by hand, so that a second
    // opening which shared state with the first would give itself away below.
    EXPECT_FALSE(first->decorGameObjects[0]->IsActive());
    first->decorGameObjects[0]->SetActive(true);

    const Handle<LevelController> second = OpenLevel(bytes);
    Scenes::Register("Next", [] {});
    // The second level was opened in the scene that is left here, so its handle still holds
    // afterwards only if the level is kept across scenes.
    Scenes::Load("Next");
    RunFrames(2);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Object().IsActive());
    EXPECT_FALSE(second->decorGameObjects[0]->IsActive());
}

TEST_F(LevelBundleTest, LastAssetNamedAsALevelCounts) {
    // Two of these names count. "my_level_2" shows that a name need not begin with "level_", and
    // it beats "level_1" by coming later; "other" is passed over although it is last.
    LevelBundle bundle{
        {{"level_1", SmallLevel()}, {"my_level_2", SmallLevel()}, {"other", SmallLevel()}}};
    EXPECT_EQ(OpenLevel(bundle.Write())->Object().name, "my_level_2");
    // Leaves "other" alone in the bundle, so there is a sound level inside but none that may be
    // opened.
    bundle.assets = {bundle.assets.back()};
    EXPECT_FALSE(OpenLevel(bundle.Write()));
}

TEST_F(LevelBundleTest, UnplayableLevelDoesNotOpenAndLeavesNoObject) {
    using Level = LevelDescription;
    // Pairs a piece of the expected log message with the change that must cause it. Some reasons
    // occur twice, for different ways to the same refusal. The sample area has just three points,
    // so dropping one is enough to spoil it. The 257 decor images are small one by one, but at 256
    // by 256 they come to 16,842,752 pixels together.
    const std::vector<std::pair<const char*, void (*)(Level&)>> faults{
        {"no colour area", [](Level& l) { l.areas.clear(); }},
        {"fewer than three", [](Level& l) { l.areas[0].settings.boundaryPoints.pop_back(); }},
        {"'Sail' has a coordinate",
         [](Level& l) { l.areas[0].settings.boundaryPoints[1].x = NAN; }},
        {"'Sail' has a coordinate",
         [](Level& l) { l.areas[0].settings.boundaryPoints[1].y = 3e6f; }},
        {"'Sail' has a setting", [](Level& l) { l.areas[0].settings.areaPointMultiplier = 0; }},
        {"'Rim' has no length", [](Level& l) { l.outlines[0].spline.points.clear(); }},
        {"'Seam' has no length",
         [](Level& l) {
             // Two points in one place: the outline has points, yet its length is zero.
             l.outlines[1].spline.points.assign(2, {{1, 1}});
         }},
        {"'Rim' has a coordinate",
         [](Level& l) { l.outlines[0].spline.points[0].handleIn.x = INFINITY; }},
        {"'Rim' has a setting", [](Level& l) { l.outlines[0].settings.drawSpeedMultiplier = 0; }},
        {"level has a setting", [](Level& l) { l.brushSizeMultiplier = -1; }},
        {"'Sail' has too many", [](Level& l) { l.areas[0].settings.boundaryPoints.resize(9999); }},
        {"too many shapes", [](Level& l) { l.outlines.resize(999); }},
        {"decor of the level",
         [](Level& l) { l.decor.assign(257, {.image = {EncodePng(Bitmap(256, 256))}}); }},
        {"image of the level", [](Level& l) { l.decor[0].image.png.resize(20); }},
    };
    // Taken before the first fault and compared after the last, so a half-built level left behind
    // by any of them shows.
    const std::size_t roots = Scenes::Roots().size();
    for (const auto& [reason, spoil] : faults) {
        Level level = SmallLevel();
        spoil(level);
        // Counted afresh for each fault, because the log still holds the messages of earlier ones
        // and some reasons repeat. The message must appear exactly once more.
        const int before = log.Count(reason);
        EXPECT_FALSE(OpenLevel(BundleOf(level))) << reason;
        EXPECT_EQ(log.Count(reason), before + 1) << reason;
    }
    EXPECT_EQ(Scenes::Roots().size(), roots);
}

TEST(LevelBundle, OneThatUnfoldsBeyondReasonIsRefused) {
    const auto withCopiesOfOneOutline = [](std::size_t copies, std::size_t knotCount) {
        using namespace bundle;
        flatbuffers::FlatBufferBuilder builder;
        const std::vector<Knot> knots(knotCount);
        // Every entry is the same offset, so the outline is stored once however many copies are
        // listed. With 1000 copies of 2000 knots, a reader would make 2,000,000 knots out of 2000
        // stored ones.
        const std::vector outlines(
            copies, CreateOutlineDirect(builder, "", CreatePathDirect(builder, &knots)));
        const std::vector<flatbuffers::Offset<Area>> areas;
        const std::vector<flatbuffers::Offset<Decor>> decor;
        const Bytes png;
        const auto level = CreateLevelDirect(builder, &outlines, &areas, &decor, "",
                                             CreateImageDirect(builder, &png));
        const std::vector assets{CreateAssetDirect(builder, "level_1", level)};
        return FinishedBytes(builder, CreateBundleDirect(builder, 1, &assets), BundleIdentifier());
    };
    EXPECT_TRUE(LevelBundle::Read(withCopiesOfOneOutline(2, 2000)));
    EXPECT_FALSE(LevelBundle::Read(withCopiesOfOneOutline(1000, 2000)));
    // Outlines of no points cost next to nothing in the file, but each one made is a whole record.
    EXPECT_FALSE(LevelBundle::Read(withCopiesOfOneOutline(400'000, 0)));
}

TEST_F(LevelBundleTest, DamagedFileIsRefusedOrStillSafeToPlay) {
    // The loops below open one damaged file after another, and the refusals would otherwise flood
    // the output.
    Log::SetPrintedLevel(LogLevel::Error);
    const Bytes whole = BundleOf(SmallLevel());
    // The last few bytes may be padding.
    for (std::size_t size = 0; size + 4 < whole.size(); ++size) {
        EXPECT_FALSE(OpenLevel(Bytes(whole.begin(), whole.begin() + size))) << size;
    }
    for (std::size_t bit = 0; bit < whole.size() * 8; ++bit) {
        Bytes flipped = whole;
        // Flips one bit at a time: bit 13 lies in byte 1, where 1 << 5 changes the value by 32.
        flipped[bit / 8] ^= 1 << bit % 8;
        const Handle<LevelController> level = OpenLevel(flipped);
        if (!level) continue;

        // A flip may hit a harmless value and still give a level. Such a level must stand being
        // used: its area is filled with points, and the length of each line may not be zero,
        // subnormal, infinite or NaN.
        SampledArea area{{level->colorAreaConfigs.at(0)->boundaryPoints}};
        PolygonUtilities::GetAllPointsInsidePolygon(area, 0.1f);
        for (const auto& spline : level->lineSplines)
            ASSERT_TRUE(std::isnormal(spline->Length())) << bit;
        // Cleared away before the next flip, or the levels that did open would pile up in the
        // scene.
        level->Object().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace huevella
