#include "data/state/GameData.h"
#include "driver/HomeTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "shell/home/HomeUIController.h"

namespace huevella {
namespace {

using HomeLayoutThreaded = HomeTest;

Rect BoxOf(std::string_view name) {
    return UiRect::Of(*Scenes::FindObject(name)).ScreenBox();
}

TEST_F(HomeLayoutThreaded, NothingLiesUnderTheNotchOrABannerThatGrows) {
    options.game.screen = {1080, 2400, 420};
    StartAtHome();
    Do({"category:276"});
    ASSERT_GT(GameData::BottomGap(), 0);
    EXPECT_NEAR(GameData::bottomHeight, GameData::BottomGap() + 200, 0.01);
    EXPECT_GT(BoxOf("LibraryTab").min.y, GameData::BottomGap());

    HomeUIController& home = *HomeUIController::Instance;
    home.SetLowYAnchorOfRect(*home.bottomRect, 400);
    const float barTop = 600;
    EXPECT_NEAR(BoxOf("BottomBar").max.y, barTop, 0.01);
    for (const char* view : {"MainBack", "CategoryGrid"})
        EXPECT_NEAR(BoxOf(view).min.y, barTop, 0.01) << view;

    const float safeTop = Screen::SafeArea().max.y;
    ASSERT_LT(safeTop, 2400);
    for (const char* view : {"MainBack", "TopBar", "Header"})
        EXPECT_NEAR(BoxOf(view).max.y, safeTop, 0.01) << view;
}

TEST_F(HomeLayoutThreaded, TheDailyViewReplacesTheOthers) {
    StartAtHome();
    Do({"category:276"});
    HomeUIController::Instance->ShowDaily();
    EXPECT_TRUE(Shows("DailyView"));
    EXPECT_FALSE(Shows("LibraryView") || Shows("MyWorkView") || Shows("CategoryView"));
    EXPECT_EQ(GameData::playFrom, "Daily");
}

}  // namespace
}  // namespace huevella
