/*
 * Opens the pen shop on a smaller and a larger screen and checks how its cells are laid out. The
 * number of columns is worked out from where the cells land on screen.
 */
#include <set>

#include "engine/ui/UiRect.h"
#include "gameplay/pens/ShopPenItemUI.h"
#include "journeys/SkippingJourney.h"

namespace huevella {
namespace {

struct Shelves {
    const char* screen;
    int columns;
    bool square;
};

class ShopLayout : public SkippingJourney, public testing::WithParamInterface<Shelves> {};

TEST_P(ShopLayout, ATabletGetsThreeColumnsOfSquareCellsAndAllStayOnScreen) {
    const auto [screen, columns, square] = GetParam();
    options.game.screen = ParseScreenFormat(screen).value();
    OpenApple();
    driver->TapOn("PenShop");
    driver->Await("the shop", [this] { return driver->CanTap("CloseShop"); });
    driver->RunSeconds(1);

    std::set<int> lefts;
    for (const auto* cell : Scenes::FindObject("PopupShopPen")->FindAllBelow<ShopPenItemUI>()) {
        const Rect box = UiRect::Of(cell->Object()).ScreenBox();
        if (square) {
            EXPECT_NEAR(box.Width(), box.Height(), 1) << cell->Object().name;
        }
        // Only the sides are held to the screen; nothing is asked of a cell's top and bottom.
        EXPECT_GE(box.min.x, 0) << cell->Object().name;
        EXPECT_LE(box.max.x, Screen::Width()) << cell->Object().name;
        // Cells of one column share a left edge, so the distinct edges give the number of columns.
        // Rounding to whole pixels keeps tiny differences from counting as further columns.
        lefts.insert(static_cast<int>(std::round(box.min.x)));
    }
    EXPECT_EQ(std::ssize(lefts), columns);
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopLayout,
                         testing::Values(Shelves{"540x960@220", 2, false},
                                         Shelves{"1200x1600@200", 3, true}));

}  // namespace
}  // namespace huevella
