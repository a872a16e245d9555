/*
 * Checks scroll views, pagers and the recycling grid by dragging a simulated finger and reading
 * offsets, pages and clicks. Fingers move in pixels and offsets are in canvas units, so a drag of
 * 200 pixels scrolls by 400. The tests tell a fling, which lets go while moving, from a pull,
 * which rests first and so carries no speed. The grid tests add a delegate that supplies numbered
 * cells and counts how many are built, to show that cells are reused.
 */
#include "UiTest.h"
#include "engine/ui/GridScroller.h"
#include "engine/ui/ScrollSnap.h"

namespace huevella {
namespace {

class Scrolling : public UiTest {
protected:
    static ScrollView& AddList(UiRect& rect, float length) {
        auto& list = rect.Add<ScrollView>();
        // Only the content gets longer; the view keeps the size of its rectangle.
        list.Content().SetSizeDeltaY(length);
        return list;
    }

    void Fling(Vec2 from, Vec2 way) {
        Press(from);
        DragTo(from + way, 6);
        Release();
    }

    /// Rests before it lets go.
    void Pull(Vec2 from, Vec2 way) {
        Press(from);
        DragTo(from + way, 10);
        // The rest uses up the finger's speed, so the list doesn't coast after the release.
        RunSeconds(0.3);
        Release();
    }
};

TEST_F(Scrolling, ADragMovesTheListWithTheFingerAndDoesNotClick) {
    ScrollView& list = AddList(Child(), 9000);
    AddButton(list.Content().CreateChild("a"));

    Pull(MIDDLE, {0, 200});
    // A sideways pull must not move a vertical list, so only the first pull's 400 units remain.
    Pull(MIDDLE, {200, 0});
    RunSeconds(1);
    EXPECT_NEAR(list.Offset(), 400, 1);
    EXPECT_EQ(clicks, "");

    // A few pixels of wobble still count as a tap.
    Pull(MIDDLE, {3, 3});
    EXPECT_EQ(clicks, "a");
}

TEST_F(Scrolling, AFlungListCoastsAndATapOnlyStopsIt) {
    ScrollView& list = AddList(Child(), 90000);
    AddButton(list.Content().CreateChild("a"));

    Fling(MIDDLE, {0, 200});
    RunSeconds(0.3);
    // The finger itself accounts for only 400 units; the rest is coasting.
    EXPECT_GT(list.Offset(), 900);

    // The tap catches a moving list, so it stops the list and the button beneath gets no click.
    Tap(MIDDLE);
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(clicks, "");
}

TEST_F(Scrolling, AListComesToRestAtItsEnds) {
    ScrollView& list = AddList(Child(), 2500);
    const auto restsAt = [&](float offset) {
        // Fails if the list is still moving after 2 s, and otherwise wants the exact offset, with
        // no remainder from springing back.
        return RunUntil([&] { return !list.IsMoving(); }, 2) && list.Offset() == offset;
    };

    Fling({270, 100}, {0, 250});
    // The end is the content's length less the view's: 2500 - 1920 = 580. Shortening the content
    // to 2000 must draw the list back to 80.
    EXPECT_TRUE(restsAt(580));

    list.Content().SetSizeDeltaY(2000);
    EXPECT_TRUE(restsAt(80));

    Pull({270, 900}, {0, -800});
    // The list may be pulled past its start while the finger holds it, but must return to 0
    // afterwards.
    EXPECT_LT(list.Offset(), 0);
    EXPECT_TRUE(restsAt(0));
}

TEST_F(Scrolling, NestedViewsEachGetTheirOwnDrags) {
    auto& tabs = Child().Add<ScrollSnap>();
    ScrollView& list = AddList(tabs.AddPage("Library"), 9000);
    tabs.AddPage("MyWork");
    auto& banner = list.Content().CreateChild().AlongTop(600).Add<ScrollSnap>();
    for (const char* name : {"a", "b", "c"}) AddButton(banner.AddPage(name));
    const auto state = [&] {
        RunSeconds(1);
        return std::tuple(tabs.CurrentPage(), std::lround(list.Offset()), banner.CurrentPage());
    };

    // Starts on the banner, which covers the top 300 pixels, and goes mostly sideways: the banner
    // turns its page, and neither the list nor the tabs around it move.
    Fling({400, 800}, {-150, 20});
    EXPECT_EQ(state(), std::tuple(0, 0, 1));
    // Mostly upwards, so the list takes this drag from the banner and scrolls by 100.
    Pull({400, 800}, {-20, 50});
    EXPECT_EQ(state(), std::tuple(0, 100, 1));
    Tap({270, 850});
    EXPECT_EQ(clicks, "b");
    // Below the banner a sideways drag finds no inner pager, so it turns the tabs.
    Fling({400, 300}, {-150, 20});
    EXPECT_EQ(state(), std::tuple(1, 100, 1));
}

TEST_F(Scrolling, APagerSettlesOnAWholePageAndReportsOnlyChanges) {
    auto& pager = Child().Add<ScrollSnap>();
    for (int i = 0; i < 3; ++i) pager.AddPage("Page");
    std::vector<int> reported;
    pager.onPageChanged.Add(pager, [&](int page) { reported.push_back(page); });
    const auto settled = [&] {
        RunSeconds(1);
        return pager.Offset();
    };

    pager.PreviousPage();
    // 400 units are less than half of a 1080 page, so it springs back. The next pull of 600 is
    // more than half and moves on.
    Pull({500, 480}, {-200, 0});
    EXPECT_EQ(settled(), 0);
    Pull({500, 480}, {-300, 0});
    EXPECT_EQ(settled(), 1080);
    // Past the last page, so it stops at page 2, at 2 * 1080. The step back before page 0 above
    // had no effect and isn't reported.
    pager.GoToPage(7);
    EXPECT_EQ(settled(), 2160);
    Fling({10, 480}, {520, 0});
    EXPECT_EQ(settled(), 1080);
    EXPECT_EQ(reported, (std::vector{1, 2, 1}));
}

struct NumberCell : GridCell {
    // The name is set to the type when the cell is built, so it matches the template's type id.
    std::string GetCellTypeIdentifier() const override { return Object().name; }
    int number = -1;
};

/// Cells of 500 x 500, of which every tenth is of another type.
struct Numbers : Component, GridDelegate {
    CellTemplate Recipe(std::string type) {
        // Runs once for each new cell, not when a cell is reused, so `made` counts real
        // constructions.
        const auto build = [this, type](SceneObject& root) {
            root.name = type;
            root.Add<NumberCell>();
            ++made;
        };
        return {build, type};
    }

    int CellCount() override { return count; }
    CellProperties CellPropertiesAt(int) override { return {{500, 500}}; }
    const CellTemplate& CellTemplateAt(int index) override { return index % 10 ? plain : special; }
    void UpdateCell(GridCell& cell, int index) override {
        // Fails if a cell of one type is reused for an index of the other. The cast below holds
        // because both templates add a NumberCell.
        EXPECT_EQ(cell.Object().name, CellTemplateAt(index).typeId);
        static_cast<NumberCell&>(cell).number = index;
    }

    // Recipe runs here before `made` is initialised. That works because it only captures `this`;
    // the counter is first touched when a cell is built.
    CellTemplate plain = Recipe("plain");
    CellTemplate special = Recipe("special");
    int count = 1001;
    int made = 0;
};

class RecyclingGrid : public Scrolling {
protected:
    void SetUp() override {
        Scrolling::SetUp();
        grid = Child().Add<GridScroller>();
        // Left, right, top and bottom. With two cells of 500 and the gap of 40 this fills the
        // width of 1080 exactly.
        grid->padding = {20, 20, 40, 60};
        grid->spacing = {40, 20};
        grid->AddHeader("Header", 300);
        numbers = grid->Object().Add<Numbers>();
        // The delegate must be in place before Recalculate, which asks it for the count, sizes and
        // templates.
        grid->Initialize(*numbers);
        grid->Recalculate();
    }

    Rect BoxOf(int index) const { return UiRect::Of(grid->CellAt(index)->Object()).WorldBox(); }

    std::set<int> Showing() const {
        std::set<int> showing;
        for (const auto* cell : grid->Object().FindAllBelow<NumberCell>()) {
            // Cells kept for reuse stay below the grid but don't run, and their old numbers must
            // not count.
            if (cell->IsRunning()) showing.insert(cell->number);
        }
        return showing;
    }

    Handle<GridScroller> grid;
    Handle<Numbers> numbers;
};

TEST_F(RecyclingGrid, RowsWrapBelowTheHeaderAndEndAboveThePadding) {
    // The top is 300 of header and 40 of padding down: 960 - 170 = 790. The left is 20 + 500 + 40
    // = 560 units, or 280 pixels.
    EXPECT_TRUE(IsBox(BoxOf(1), {280, 540}, {530, 790}));
    EXPECT_TRUE(IsBox(BoxOf(2), {10, 280}, {260, 530}));

    grid->Recalculate({0, 1});
    // Scrolled to the end, the last row sits 30 pixels up, which is the bottom padding of 60
    // units.
    EXPECT_TRUE(IsBox(BoxOf(1000), {10, 30}, {260, 280}));
}

TEST_F(RecyclingGrid, ALongListIsShownWithAHandfulOfCells) {
    for (int step = 1; step <= 100; ++step) {
        // One row of 500 plus its gap of 20 per step, so cells leave and enter all the way.
        grid->SetOffset(step * 520);
        RunFrames();
    }
    // At 52000 the view ends at 53920. Row 99 spans 51820 to 52320 and row 103 begins at 53900, so
    // five rows of two are in sight.
    EXPECT_EQ(Showing(), (std::set{198, 199, 200, 201, 202, 203, 204, 205, 206, 207}));
    EXPECT_LE(numbers->made, 12);
}

TEST_F(RecyclingGrid, AShorterListLeavesNoOldCells) {
    grid->SetOffset(20000);
    RunFrames();
    for (const int count : {3, 0}) {
        numbers->count = count;
        grid->Recalculate();
        RunFrames();
        // Three cells need less than the view's height, so the old offset of 20000 has to fall
        // back to 0.
        EXPECT_EQ(grid->Offset(), 0);
        EXPECT_EQ(Showing(), (count ? std::set{0, 1, 2} : std::set<int>{}));
    }
}

}  // namespace
}  // namespace huevella
