/*
 * Checks where rectangles end up on the canvas, how they follow their parents, the camera and
 * their children's state, and when text is laid out again. Sizes and offsets are given in canvas
 * units, but world boxes on the plain canvas come out in pixels, so the expected numbers are half
 * of those passed in. Many checks run no frame beforehand, because a measurement has to be right
 * straight after a change.
 */
#include "UiTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"

namespace huevella {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, RectanglesCanBeMeasuredWhileTheyAreBuilt) {
    Wire([] {
        UiRect& root = Canvas::Create("Other").Area();
        const auto child = [&]() -> UiRect& { return root.CreateChild(); };
        EXPECT_TRUE(IsBox(child().WorldBox(), {0, 0}, {540, 960}));
        // The insets are left, right, top and bottom: 10 and 20 units give x from 5 to 530, 40 and
        // 30 give y from 20 to 945.
        EXPECT_TRUE(IsBox(child().Fill({10, 20, 30, 40}).WorldBox(), {5, 20}, {530, 945}));
        // 200 high, 20 from the top and 40 from either side.
        EXPECT_TRUE(IsBox(child().AlongTop(200, 20, 40).WorldBox(), {20, 850}, {520, 950}));
        EXPECT_TRUE(IsBox(child().AlongBottom(200, 20).WorldBox(), {0, 10}, {540, 110}));
        // Pin lays the rectangle's own corner at the offset from the anchor, so its top right is
        // 10 pixels in from both edges. CenterAt, below, places the middle instead.
        EXPECT_TRUE(IsBox(child().Pin(Anchor::TOP_RIGHT, {-20, -20}, {100, 60}).WorldBox(),
                          {480, 920}, {530, 950}));
        EXPECT_TRUE(IsBox(child().CenterAt(Anchor::LEFT, {100, 0}, {100, 60}).WorldBox(), {25, 465},
                          {75, 495}));
    });
}

TEST_F(UiLayout, DescendantsFollowAResizedOrNewParentAtOnce) {
    UiRect& bar = Child().AlongBottom(200);
    UiRect& inner = bar.CreateChild();
    UiRect& icon = inner.CreateChild().Pin(Anchor::TOP_LEFT, {0, 0}, {100, 100});
    ASSERT_TRUE(IsBox(icon.WorldBox(), {0, 50}, {50, 100}));

    bar.SetSizeDeltaY(400);
    // The bar's top rises from 100 to 200 pixels, and the icon, two levels down, rises with it.
    EXPECT_TRUE(IsBox(icon.WorldBox(), {0, 150}, {50, 200}));

    inner.Object().SetParent(&canvas->Object());
    // Under the canvas the same stretched rectangle takes on the full height.
    EXPECT_EQ(inner.Height(), 1920);
}

TEST_F(UiLayout, AnOffsetMovesOneEdgeAndThePivotNone) {
    UiRect& rect = Child().SetPivot({0.2f, 0.9f}).SetOffsetMinY(300).SetOffsetMax({-80, -600});
    EXPECT_TRUE(IsBox(rect.WorldBox(), {0, 150}, {500, 660}));
    // A new pivot must leave the edges where they are, although the position is counted from it.
    EXPECT_TRUE(IsBox(rect.SetPivot({1, 0}).WorldBox(), {0, 150}, {500, 660}));
}

TEST_F(UiLayout, MovingTheObjectMovesItsRectangle) {
    UiRect& tab = Child().CenterAt(Anchor::BOTTOM_RIGHT, {-200, 100}, {100, 100});
    UiRect& marker = Child().Center({100, 100});

    marker.Object().SetPosition(tab.Object().Position());
    // The tab's middle is at (880, 100) units and the marker's anchor at (540, 960), which leaves
    // (340, -860).
    EXPECT_EQ(marker.AnchoredPosition(), Vec2(340, -860));
}

TEST_F(UiLayout, TweensOnTwoAxesDoNotFight) {
    UiRect& rect = Child().Center({100, 100});
    SlideXTo(rect, 200, 0.5f);
    SlideYTo(rect, -100, 0.2f);
    RunSeconds(0.6);
    // Each slide may write its own axis only; if it wrote both, the longer one would undo the
    // other's end.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(200, -100));
}

TEST_F(UiLayout, ACameraCanvasStaysOnScreenAndTappableWhileItsCameraMoves) {
    UiRect& rect = Child("corner").Pin(Anchor::BOTTOM_LEFT, {0, 0}, {540, 960});
    AddButton(rect);
    auto& camera = SceneObject::Create().Add<Camera>();
    canvas->SetCamera(camera);
    canvas->SetMode(CanvasMode::Camera);

    camera.orthographicSize = 8;
    camera.Object().SetPosition({10, 20, -10});
    RunFrames();

    // Half the height is 8 and the screen is 9:16, so the view is 9 x 16 and its bottom left is
    // (10 - 4.5, 20 - 8). The rectangle covers a quarter of the view, up to the camera's own
    // position.
    EXPECT_TRUE(IsBox(rect.WorldBox(), {5.5f, 12}, {10, 20}));
    EXPECT_TRUE(IsBox(rect.ScreenBox(), {0, 0}, MIDDLE));
    // Just right of the rectangle's edge at 270, so only the second tap may click.
    Tap({280, 100});
    Tap({260, 100});
    EXPECT_EQ(clicks, "corner");
}

TEST_F(UiLayout, AGridClosesUpOverHiddenAndDestroyedChildren) {
    auto& grid = Child().AlongTop(0).Add<GridLayout>();
    grid.cellSize = {400, 200};
    grid.spacing = {40, 20};
    grid.padding.top = 100;
    std::vector<UiRect*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&grid.Area().CreateChild());
    cells[0]->Object().Destroy();
    cells[2]->Object().SetActive(false);
    RunFrames();

    // Two columns of 400 with a gap of 40 take 840 of 1080 units, so 120 remain on each side, or
    // 60 pixels. The destroyed and hidden cells leave no gap: cell 1 comes first, 3 beside it and
    // 4 below.
    EXPECT_TRUE(IsBox(cells[1]->WorldBox(), {60, 810}, {260, 910}));
    EXPECT_TRUE(IsBox(cells[3]->WorldBox(), {280, 810}, {480, 910}));
    EXPECT_TRUE(IsBox(cells[4]->WorldBox(), {60, 700}, {260, 800}));
    // Three cells need two rows: 100 + 200 + 20 + 200.
    EXPECT_EQ(grid.HeightFor(3), 520);
}

TEST_F(UiLayout, TextIsSetAnewWhenItsWordsStyleOrRoomChange) {
    auto& text = Child().Center({1000, 200}).Add<UiText>("colour me");
    ASSERT_EQ(text.Layout().lineCount, 1);

    text.Area().SetSizeDeltaX(150);
    EXPECT_EQ(text.Layout().lineCount, 2);
    // Written straight into the field, with no call to announce it, so Layout has to notice the
    // difference by itself.
    text.style.size = 12;
    EXPECT_EQ(text.Layout().lineCount, 1);
    text.SetText("a\nb\nc");
    EXPECT_EQ(text.Layout().lineCount, 3);
}

}  // namespace
}  // namespace huevella
