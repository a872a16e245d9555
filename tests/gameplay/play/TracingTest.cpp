/*
 * Checks how holding the finger down draws an outline point by point, and what stops it. HoldFor
 * leaves the finger down, so a test can open a popup, undo or skip in the middle of a hold and
 * then look at TracedPoints, the length of the newest line. The outlines are boxes of known size,
 * which is where the expected point counts come from.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/shapes/Polyline.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "gameplay/play/PlayTest.h"

namespace huevella {
namespace {

class Tracing : public PlayTest {
protected:
    static const std::vector<Handle<Polyline>>& Lines() { return Game().lineGenerator->Lines(); }
    static std::size_t TracedPoints() { return Lines().back()->points.size(); }

    void HoldFor(double seconds) {
        driver->Press(Middle());
        driver->RunSeconds(seconds);
    }
};

TEST_F(Tracing, AShortHoldOnlyPressesThePenDown) {
    Play(Outlined());
    HoldFor(0.25);
    EXPECT_LT(glm::distance(Tip(), LEFT_BOX.min), 0.05f);
    driver->Release();
    driver->RunSeconds(0.5);
    EXPECT_EQ(TracedPoints(), 0u);
    // At rest the pen stands half a unit off the outline's first corner on both axes; pressing
    // brings it onto the corner.
    EXPECT_LT(glm::distance(Tip(), LEFT_BOX.min + Vec2(0.5f, -0.5f)), 0.01f);
}

TEST_F(Tracing, GoesOnWhereTheFingerWasLiftedAndClosesALoop) {
    Play(Outlined());
    const std::vector<Vec2> samples = Game().lineGenerator->Points();
    // The box's sides add up to 4 * 4 = 16 units, so 160 samples lie about 0.1 apart.
    EXPECT_NEAR(samples.size(), 160, 1);
    HoldFor(1);
    EXPECT_FALSE(Hud().undoBtn->IsInteractable());
    driver->Release();
    const std::size_t traced = TracedPoints();
    driver->RunSeconds(1);
    EXPECT_EQ(TracedPoints(), traced);
    EXPECT_TRUE(Hud().undoBtn->IsInteractable());
    EXPECT_FALSE(Lines()[0]->closed);

    Player().TraceOutline();
    std::vector<Vec2> drawn;
    for (const PolylinePoint& point : Lines()[0]->points) drawn.push_back(point.position);
    // The match is exact: no sample may be skipped or drawn twice where the hold was taken up
    // again.
    EXPECT_EQ(drawn, samples);
    EXPECT_TRUE(Lines()[0]->closed);
}

TEST_F(Tracing, APointTakesLongerOnASlowerOutline) {
    LevelDescription level = Outlined();
    level.outlines[0].settings.drawSpeedMultiplier = 0.5f;
    Play(level);
    // Once the pen sets off, 0.06 s on each point: 4 frames.
    HoldFor(PenController::TIME_START_DRAW_LINE + 1);
    // At 60 frames a second, 0.06 s is 3.6 frames and so takes 4, which makes 60 / 4 = 15 points
    // in the one second.
    EXPECT_NEAR(TracedPoints(), 15, 2);
}

TEST_F(Tracing, APressThatBeganOnAButtonNeverDraws) {
    Play(Outlined());
    driver->Press(driver->PointOn("Settings").value());
    driver->DragTo(Middle(), 5);
    driver->RunSeconds(1);
    EXPECT_EQ(TracedPoints(), 0u);
}

TEST_F(Tracing, StopsBehindAPopupEvenAcrossAnUndo) {
    Play(Outlined());
    HoldFor(1);
    Hud().OnSettingsClicked();
    const std::size_t traced = TracedPoints();
    driver->RunSeconds(1);
    EXPECT_EQ(TracedPoints(), traced);
    EXPECT_TRUE(Game().penController->lineAudioSource->muted);

    driver->TapKey(Key::U);
    driver->RunSeconds(1);
    EXPECT_EQ(TracedPoints(), 0u);

    driver->Release();
    Do({"tap:Close", "wait:1"});
    Player().TraceOutline();
}

TEST_F(Tracing, StaysStoppedWhenOneOfTwoPopupsCloses) {
    Play(Outlined());
    Do({"tap:Settings"});
    // Brings up a second popup besides the settings; the OK below closes that one alone.
    Hud().SkipAdsFail();
    Do({"tap:OK"});
    driver->Press({4, Middle().y});
    driver->RunSeconds(1);
    ASSERT_TRUE(Shows("PopupSettings"));
    EXPECT_EQ(TracedPoints(), 0u);
}

TEST_F(Tracing, AnUndoEndsTheHold) {
    Play(Outlined());
    HoldFor(1);
    driver->TapKey(Key::U);
    driver->RunSeconds(0.2);
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(TracedPoints(), 0u);
}

TEST_F(Tracing, ASkipEndsTheHoldAndLeavesEveryOutlineWhole) {
    Play(Outlined());
    HoldFor(1);
    Game().Skip();
    driver->RunSeconds(4);
    // This is a copy of the list, so erasing the empty lines leaves the game's own list as it is.
    auto drawn = Lines();
    std::erase_if(drawn, [](const auto& line) { return line->points.empty(); });
    ASSERT_EQ(drawn.size(), 2u);
    for (const auto& line : drawn) EXPECT_NEAR(line->points.size(), 160, 1);
    EXPECT_EQ(Steps().size(), 1u);
}

TEST_F(Tracing, TheCameraBacksOffUntilTheOutlineFitsBetweenTheBars) {
    Play(Outlined({{{-2, -1}, {2, 15}}}));
    driver->RunSeconds(3);
    // The box reaches 15 units up and only 1 down while the camera stays centred on 0, so its
    // upper edge decides how far the camera backs off.
    EXPECT_NEAR(Colourist::PixelOf({0, 15}).y, Hud().gameplayFrame->ScreenBox().max.y, 1);
    EXPECT_EQ(Vec2(Game().mainCamera->Object().Position()), Vec2(0));
}

}  // namespace
}  // namespace huevella
