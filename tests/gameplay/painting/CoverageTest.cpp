/*
 * Tests when an area counts as painted. The first two tests put numbers straight to the rule for
 * offering the fill and to the reach of a stroke. The others play a picture through the driver and
 * look at the unpainted points, the colours on screen and the offer to confirm.
 */
#include "gameplay/play/PlayTest.h"

namespace huevella {
namespace {

using testing::ElementsAre;

TEST(Coverage, TheFillIsOfferedOnceNoMoreThanTheAreasShareIsLeft) {
    const std::tuple<std::size_t, std::size_t, float, bool> cases[] = {
        // points left, points at the start of the turn, area point multiplier, offered
        {20, 100, 1, true},  {21, 100, 1, false}, {10, 100, 2, true},
        {11, 100, 2, false}, {0, 7, 1, true},     {0, 0, 1, true},
    };
    for (const auto& [left, original, multiplier, offered] : cases) {
        // The multiplier divides the share that may be left: of 100 points 20 may remain at 1, but
        // only 10 at 2. An area without points counts as covered.
        const float ratio = PaintController::DEFAULT_RATIO_CHECK_COMPLETE / multiplier;
        EXPECT_EQ(PaintController::IsCoveredEnough(left, original, ratio), offered)
            << left << " of " << original << " at " << multiplier;
    }
}

TEST(Coverage, TheWholeSegmentReachesItsPointsAndTheBrushsEdgeCounts) {
    const std::vector<Vec2> points{{0, 0.05f},     {0.5f, 0},      {1, -0.05f}, {0.3f, -0.05f},
                                   {0.7f, 0.049f}, {1.06f, 0},     {-0.06f, 0}, {0.5f, 0.051f},
                                   {1.02f, 0.04f}, {-0.02f, 0.04f}};
    // Points 0, 2 and 3 lie right on the edge. Points 5 and 6 are 0.06 beyond the ends and 7 is
    // 0.051 off the side, so they are missed, while 8 and 9 are past the ends by a slanting 0.045
    // and still count.
    EXPECT_THAT(PaintController::PointsInReach(points, {0, 0}, {1, 0}, 0.05f),
                ElementsAre(0, 1, 2, 3, 4, 8, 9));
    // A touch that does not move reaches as far as its brush, and no farther.
    EXPECT_THAT(PaintController::PointsInReach(points, {1, 0}, {1, 0}, 0.05f), ElementsAre(2, 8));
}

class Covering : public PlayTest {};

TEST_F(Covering, ATouchThatNeverMovesShowsNothingYetCoversTheSpotItLandsOn) {
    Play(Gallery());
    Game().penController->HidePen();
    Player().PickRightColor();
    driver->RunSeconds(1);
    const Vec2 spot = Tip();
    // A reference to the live list, which shrinks as points are covered; a copy would never
    // change.
    const auto& unpainted = Game().colorAreaList[0]->runtimeAreaPoints;
    const std::size_t before = unpainted.size();

    driver->Press(Colourist::PixelOf(spot));
    driver->RunSeconds(1);
    driver->Release();
    EXPECT_EQ(Tip(), spot);
    EXPECT_LT(unpainted.size(), before);
    const float radius = Game().paintController->lineWidth / 2;
    // The brush's edge counts as covered, so whatever is left must lie strictly farther away than
    // the radius.
    for (const Vec2 point : unpainted)
        ASSERT_GT(glm::distance(point, spot), radius) << point.x << ", " << point.y;
    EXPECT_EQ(SeenAt(spot), UNPAINTED);
    EXPECT_FALSE(GameData::isInDrawPart);
}

TEST_F(Covering, AFewQuickStrokesThatPaintTheAreaOfferTheFill) {
    const Rect strip{{-5, -0.3f}, {-1, 0.3f}};
    LevelDescription level = Gallery({strip});
    level.brushSizeMultiplier = 6;
    Play(level);
    Game().penController->HidePen();
    Player().PickRightColor();
    driver->RunSeconds(1);

    // The pen follows the finger's movement, and crosses the strip in a few frames each way.
    const Vec2 start = Tip();
    // The pen keeps its distance from the finger, so the finger has to move from the middle by as
    // much as the tip should move from its start.
    const auto fingerAt = [&](Vec2 point) {
        return Middle() + Colourist::PixelOf(point) - Colourist::PixelOf(start);
    };
    driver->Press(Middle());
    for (const float x : {-4.7f, -1.3f, -4.7f}) {
        driver->DragTo(fingerAt({x, 0}));
        driver->RunFrames(10);
    }
    driver->Release();
    driver->RunSeconds(1);
    for (const float x : {-4.5f, -3.5f, -2.5f, -1.5f}) EXPECT_EQ(SeenAt({x, 0}), RIGHT_COLOR) << x;
    EXPECT_TRUE(Shows("Confirm"));
}

}  // namespace
}  // namespace huevella
