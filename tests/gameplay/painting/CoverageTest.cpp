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
        const float ratio = PaintController::DEFAULT_RATIO_CHECK_COMPLETE / multiplier;
        EXPECT_EQ(PaintController::IsCoveredEnough(left, original, ratio), offered)
            << left << " of " << original << " at " << multiplier;
    }
}

TEST(Coverage, OnlyTheEndsOfASegmentReachTheirPointsAndTheBrushsEdgeCounts) {
    const std::vector<Vec2> points{{0, 0.05f}, {0.5f, 0}, {1, -0.05f}, {1.06f, 0}, {-0.06f, 0}};
    EXPECT_THAT(PaintController::PointsAtEnds(points, {0, 0}, {1, 0}, 0.05f), ElementsAre(0, 2));
}

class Covering : public PlayTest {};

TEST_F(Covering, ATouchThatNeverMovesShowsNothingYetCoversTheSpotItLandsOn) {
    Play(Gallery());
    Game().penController->HidePen();
    Player().PickRightColor();
    driver->RunSeconds(1);
    const Vec2 spot = Tip();
    const auto& unpainted = Game().colorAreaList[0]->runtimeAreaPoints;
    const std::size_t before = unpainted.size();

    driver->Press(Colourist::PixelOf(spot));
    driver->RunSeconds(1);
    driver->Release();
    EXPECT_EQ(Tip(), spot);
    EXPECT_LT(unpainted.size(), before);
    const float radius = Game().paintController->lineWidth / 2;
    for (const Vec2 point : unpainted)
        ASSERT_GT(glm::distance(point, spot), radius) << point.x << ", " << point.y;
    EXPECT_EQ(SeenAt(spot), UNPAINTED);
    EXPECT_FALSE(GameData::isInDrawPart);
}

}  // namespace
}  // namespace huevella
