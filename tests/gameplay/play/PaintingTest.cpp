/*
 * Checks the painting half of play by steering the app with a simulated finger and reading back
 * either game state or screen pixels. A test builds a small level, enters it with Play, picks a
 * colour and only then touches the picture. The tests that read pixels put the pen out of sight
 * first. The last two tests call the removal of sample points and the building of a stroke's mesh
 * directly, without starting the app.
 */
#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "gameplay/painting/StrokeMesh.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/PlayTest.h"

namespace huevella {
namespace {

class Painting : public PlayTest {
protected:
    /// Takes the pen out of the way, so that the paint under it can be seen.
    void PlayWithoutSeeingThePen(const LevelDescription& level) {
        Play(level);
        // The pen and the outlines belong to the level just entered, so both calls have to follow
        // Play. A Gallery level has no outlines, which leaves TraceOutlines nothing to trace.
        Game().penController->HidePen();
        Player().TraceOutlines();
    }

    void PickAtOnce() {
        driver->TapOn(fmt::format("Swatch{}", Game().paintController->RightColorId()));
    }
};

TEST_F(Painting, ThePenStaysInTheAreaAfterAQuickPick) {
    Play(Gallery());
    PickAtOnce();
    driver->RunSeconds(3);
    EXPECT_EQ(Tip(), LEFT_BOX.Center());
}

TEST_F(Painting, TheEdgeHoldsThePenHoweverFarTheFingerGoes) {
    Play(Gallery());
    Player().PickRightColor();
    driver->Press(Middle());
    for (const Vec2 corner : {Vec2(1, 1), Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
        driver->DragTo(Screen::Size() * corner);
        driver->RunFrames(20);
        EXPECT_TRUE(LEFT_BOX.Contains(Tip()));
        // The box is 4 by 4, so the middle of an edge is 2 from the centre and a corner about
        // 2.83. More than 2.5 therefore means that the pen slid along the edge towards a corner.
        EXPECT_GT(glm::distance(Tip(), LEFT_BOX.Center()), 2.5f);
    }
}

TEST_F(Painting, PaintIsUnderTheFingerWithinThreeFrames) {
    PlayWithoutSeeingThePen(Outlined({{{-6, -2}, {6, 2}}}));
    Player().PickRightColor();
    driver->Press(Colourist::PixelOf({0, 0}));
    for (const Vec2 target :
         {Vec2(2, 0), Vec2(4, 1), Vec2(4, -1), Vec2(2, -1.5f), Vec2(0, -1.5f)}) {
        ASSERT_EQ(SeenAt(target), UNPAINTED);
        driver->DragTo(Colourist::PixelOf(target));
        driver->RunFrames(2);
        EXPECT_EQ(SeenAt(target), RIGHT_COLOR);
    }
}

TEST_F(Painting, AStrokeReleasedOverAButtonEnds) {
    Play(Gallery());
    Player().PickRightColor();
    driver->Press(Middle());
    driver->DragTo(driver->PointOn("Settings").value(), 10);
    ASSERT_FALSE(Hud().undoBtn->IsInteractable());
    ASSERT_FALSE(Game().penController->colorAudioSource->muted);
    driver->Release();
    EXPECT_TRUE(Hud().undoBtn->IsInteractable());
    EXPECT_TRUE(Game().penController->colorAudioSource->muted);
}

TEST_F(Painting, TheFillIsOfferedAtTheAreasShareOfCoverage) {
    LevelDescription level = Gallery();
    level.areas[1].settings.areaPointMultiplier = 2;
    Play(level);
    for (const float shareLeft : {0.2f, 0.1f}) {
        Player().PickRightColor();
        const auto& points = Game().paintController->CurrentColorArea()->runtimeAreaPoints;
        const auto all = static_cast<float>(points.size());
        Player().CoverArea();
        // points refers to the live list, while all keeps its size from before the painting. The
        // share left has to end between 0.14 and 0.2 for the first area, and between 0.04 and 0.1
        // for the second, whose multiplier is 2.
        EXPECT_THAT(points.size() / all, testing::FloatNear(shareLeft - 0.03f, 0.03f));
        Player().ConfirmArea();
    }
}

TEST_F(Painting, AnAreaWithoutSamplePointsCanBeConfirmedAfterAStroke) {
    LevelDescription level = Gallery();
    // A diamond only 0.08 across, too small for a sample point to fall inside.
    level.areas[0].settings.boundaryPoints = {
        {0.04f, 0}, {0.08f, 0.04f}, {0.04f, 0.08f}, {0, 0.04f}};
    Play(level);
    Player().PickRightColor();
    ASSERT_TRUE(Game().colorAreaList[0]->runtimeAreaPoints.empty());
    EXPECT_FALSE(Shows("Confirm"));
    driver->Tap(Middle());
    Player().ConfirmArea();
}

TEST_F(Painting, PaintLandsUnderTheTipWhileTheCameraIsStillZooming) {
    LevelDescription level = Gallery({{{10, -3}, {60, 3}}});
    level.areas[0].settings.startPosition = {57, 0};
    level.brushSizeMultiplier = 15;
    PlayWithoutSeeingThePen(level);
    PickAtOnce();
    BeginStroke({0, 1});
    const Vec2 tip = Tip();
    ASSERT_FALSE(Game().gameCameraController->IsSettled());
    EXPECT_EQ(SeenAt(tip), RIGHT_COLOR);

    driver->Release();
    driver->RunSeconds(3);
    EXPECT_EQ(SeenAt(tip), RIGHT_COLOR);
    EXPECT_EQ(SeenAt(tip - Vec2(0, 3)), UNPAINTED);
}

class PaintAtOrder : public Painting, public testing::WithParamInterface<int> {};

TEST_P(PaintAtOrder, ShowsOnlyInsideTheAreaAndUnderItsOutline) {
    // The second box lies across the first one's right half, at the same order.
    LevelDescription level = Outlined({{{-4, -2}, {2, 2}}, {{0, -3}, {4, 3}}});
    for (auto& area : level.areas) area.settings.sortingOrder = GetParam();
    level.brushSizeMultiplier = 20;
    PlayWithoutSeeingThePen(level);
    Player().PickDecoy();
    Player().CoverArea();
    Player().ConfirmArea();

    Player().PickRightColor();
    // The stroke aims four units left of the start at (2, 0), well past the second box's edge at x
    // = 0. The paint has to stop there and leave the blue of the first box alone.
    BeginStroke({-4, 0});
    driver->RunSeconds(1);
    EXPECT_EQ(SeenAt({0.4f, 0}), RIGHT_COLOR);
    EXPECT_EQ(SeenAt({0.4f, 1.5f}), UNPAINTED);
    EXPECT_EQ(SeenAt({0.03f, 0}), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(SeenAt({-0.4f, 0}), DECOY_COLOR);
}

INSTANTIATE_TEST_SUITE_P(Painting, PaintAtOrder, testing::Values(0, 7, 255, 300));

TEST(SamplePoints, AreRemovedByIndicesInAnyOrder) {
    std::vector<Vec2> points{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // Removes 3 and 1 and passes over 9 and -1, which are out of range. Taking out 1 first would
    // move the last point down to index 2, so the removal has to allow for such shifts.
    PaintController::RemoveElementsByIndices(points, {3, 9, 1, -1});
    EXPECT_THAT(points, testing::ElementsAre(Vec2(0, 0), Vec2(2, 0)));
}

TEST(StrokeMesh, ASegmentIsACapsuleAsWideAsItHasGrown) {
    StrokeMesh stroke;
    stroke.AddLineToTempMesh({{0, 0}, {2, 0}}, 1);
    EXPECT_EQ(stroke.vertices.size(), 42u);
    EXPECT_EQ(stroke.triangles.size(), 38u * 3);

    Rect box;
    for (const Vec3 vertex : stroke.vertices) box.Include(Vec2(vertex));
    // A radius of 0.25 round the segment from (0, 0) to (2, 0) reaches from -0.25 to 2.25 along x.
    EXPECT_LT(glm::distance(box.min, {-0.25f, -0.25f}), 1e-5f);
    EXPECT_LT(glm::distance(box.max, {2.25f, 0.25f}), 1e-5f);
}

}  // namespace
}  // namespace huevella
