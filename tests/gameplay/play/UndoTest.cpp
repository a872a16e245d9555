/*
 * Checks which step an undo leads to and what it leaves behind, mostly by comparing the list from
 * Steps with the expected draw and paint steps. A step that has been drawn in is emptied and kept,
 * while an untouched one gives way to the step before it, if there is one. Several tests send the
 * undo or the skip at an awkward moment, such as during a camera move or in the frame of a
 * confirmation.
 */
#include "engine/shapes/Polyline.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/PlayTest.h"

namespace huevella {
namespace {

using testing::ElementsAre;

constexpr Step DRAW_0{StepType::Draw, 0}, DRAW_1{StepType::Draw, 1};
constexpr Step PAINT_0{StepType::Paint, 0}, PAINT_1{StepType::Paint, 1};

class Undo : public PlayTest {
protected:
    /// Its area is so much larger than its outline that the camera takes a while to show it.
    void TraceUpToTheCameraMove() {
        LevelDescription level = Outlined({LEFT_BOX});
        // Only the areas are swapped: the new one is 20 units wide against 4 for the outline.
        level.areas = Gallery({{{-10, -2}, {10, 2}}}).areas;
        Play(level);
        Player().TraceOutline();
        ASSERT_FALSE(Game().gameCameraController->IsSettled());
        ASSERT_THAT(Steps(), ElementsAre(DRAW_0));
    }
};

TEST_F(Undo, RestartsAStepThatWasDrawnInAndOtherwiseGoesBackOne) {
    Play(Outlined());
    Player().TraceOutline();
    driver->Press(Middle());
    driver->RunSeconds(1);
    driver->Release();

    Do({"tap:Undo", "wait:0.1"});
    const auto& lines = Game().lineGenerator->Lines();
    EXPECT_THAT(Steps(), ElementsAre(DRAW_0, DRAW_1));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[1]->points.empty());

    // The first round goes back from the emptied second outline to the first and empties that too.
    // The second round finds no earlier step and leaves everything as it is.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Do({"tap:Undo", "wait:0.1"});
        EXPECT_THAT(Steps(), ElementsAre(DRAW_0));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0]->points.empty());
    }
}

TEST_F(Undo, LeadsFromTheFirstAreaBackToTheLastOutlineWithTheBrushPutAway) {
    Play(Outlined());
    Player().TraceOutlines();
    Player().PickDecoy();
    Do({"tap:Undo", "wait:1"});
    EXPECT_THAT(Steps(), ElementsAre(DRAW_0, DRAW_1));
    EXPECT_FALSE(Shows("Swatches"));
    EXPECT_TRUE(Shows("GuideDot"));

    const auto& unpainted = Game().colorAreaList[0]->runtimeAreaPoints;
    const std::size_t before = unpainted.size();
    // With the brush put away a hold belongs to the outline again, so the area may not lose a
    // single sample point.
    driver->Press(Middle());
    driver->RunSeconds(2);
    driver->Release();
    EXPECT_FALSE(Game().paintController->IsPainting());
    EXPECT_EQ(unpainted.size(), before);

    Player().TraceOutline();
    EXPECT_EQ(SeenAt(RIGHT_BOX.Center()), UNPAINTED);
    EXPECT_FALSE(Game().paintController->HasSelectColor());

    Player().Finish();
    // Tracing the second outline again must not add a third line.
    EXPECT_EQ(Game().lineGenerator->Lines().size(), 2u);
    EXPECT_EQ(SnapshotAt({0.2f, 0.5f}), RIGHT_COLOR);
}

TEST_F(Undo, TheBrushPaintsNothingUntilASwatchIsPickedAgain) {
    Play(Gallery());
    Player().PickRightColor();
    BeginStroke({1, 1});
    driver->Release();
    Do({"tap:Undo"});

    const std::size_t unpainted = Game().colorAreaList[0]->runtimeAreaPoints.size();
    BeginStroke({-1, -1});
    driver->RunSeconds(1);
    EXPECT_EQ(Game().colorAreaList[0]->runtimeAreaPoints.size(), unpainted);
    EXPECT_FALSE(GameData::isInDrawPart);
}

TEST_F(Undo, GoingBackAnAreaEmptiesItAndCountsDownAGalleryPicture) {
    Play(Gallery());
    Player().PickDecoy();
    Player().CoverArea();
    Player().ConfirmArea();
    ASSERT_THAT(Steps(), ElementsAre(PAINT_0, PAINT_1));
    ASSERT_EQ(GameData::CurrentPicture->CurrentPaintIndex(), 1);

    Do({"tap:Undo"});
    EXPECT_THAT(Steps(), ElementsAre(PAINT_0));
    EXPECT_EQ(GameData::CurrentPicture->CurrentPaintIndex(), 0);
    Player().PickRightColor();
    // Looks one unit off the centre on each axis, since the pen stands at the centre, (-3, 0),
    // after a pick.
    EXPECT_EQ(SeenAt({-4, 1}), UNPAINTED);
}

TEST_F(Undo, DuringTheCameraMoveDoesNotStartTheFirstArea) {
    TraceUpToTheCameraMove();
    driver->TapKey(Key::U);
    // Three seconds give the camera time to arrive, after which the first area would otherwise
    // begin.
    driver->RunSeconds(3);
    EXPECT_THAT(Steps(), ElementsAre(DRAW_0));
    EXPECT_FALSE(Shows("Swatches"));
}

TEST_F(Undo, NorDoesASkipDuringTheCameraMove) {
    TraceUpToTheCameraMove();
    Game().Skip();
    Player().AwaitCompletion();
    EXPECT_THAT(Steps(), ElementsAre(DRAW_0));
    EXPECT_EQ(SnapshotAt({0.8f, 0.5f}), RIGHT_COLOR);
}

TEST_F(Undo, InTheFrameOfTheFillKeepsThePlayOnThatArea) {
    Play(Gallery());
    Player().PickRightColor();
    Player().CoverArea();
    driver->Press(driver->PointOn("Confirm").value());
    // Reported right before the release, so that the key and the button's click reach the game in
    // the same frame.
    Input::ReportKey(Key::U, true);
    driver->Release();
    driver->RunSeconds(1);
    EXPECT_THAT(Steps(), ElementsAre(PAINT_0));
    EXPECT_EQ(Game().currentColorAreaIndex, 0);
}

TEST_F(Undo, RightAfterAPickBringsTheSwatchesBackForGood) {
    Play(Gallery());
    Do({"tap:Swatch0", "wait:0.2", "tap:Undo"});
    // Looks at each of 60 frames, since swatches that vanish for a moment after the undo would
    // escape a single look at the end.
    for (int frame = 0; frame < 60; ++frame) {
        driver->RunFrames();
        ASSERT_TRUE(Shows("Swatches")) << frame;
    }
    EXPECT_TRUE(driver->CanTap("Swatch0"));
}

}  // namespace
}  // namespace huevella
