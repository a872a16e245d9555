/*
 * Checks the home screen's geometry and view switching on several screen shapes. BoxOf and the
 * button helpers work in screen pixels with y growing upwards, so min.y is a lower edge and max.y
 * an upper one. The parameterised fixture walks through the tabs, a category and five popups, and
 * in each state Inspect looks at the running buttons and texts. The screen format has to be set
 * before StartAtHome, as the layout is built from it.
 */
#include "data/state/GameData.h"
#include "driver/HomeTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"
#include "platform/device/Haptics.h"
#include "shell/effects/ButtonLogClick.h"
#include "shell/home/HomeUIController.h"
#include "shell/popups/PopupConfirmExit.h"
#include "shell/popups/PopupNoAds.h"
#include "shell/popups/PopupNoInternet.h"
#include "shell/popups/PopupRate.h"
#include "shell/popups/PopupSettings.h"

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
    // Without a real gap at the bottom the next checks would hold even if it were ignored.
    ASSERT_GT(GameData::BottomGap(), 0);
    EXPECT_NEAR(GameData::bottomHeight, GameData::BottomGap() + 200, 0.01);
    EXPECT_GT(BoxOf("LibraryTab").min.y, GameData::BottomGap());

    HomeUIController& home = *HomeUIController::Instance;
    home.SetLowYAnchorOfRect(*home.bottomRect, 400);
    // The bar is 200 high, so lifting its lower edge to 400 puts its top at 600. The views above
    // must end there as well.
    const float barTop = 600;
    EXPECT_NEAR(BoxOf("BottomBar").max.y, barTop, 0.01);
    for (const char* view : {"MainBack", "CategoryGrid"})
        EXPECT_NEAR(BoxOf(view).min.y, barTop, 0.01) << view;

    const float safeTop = Screen::SafeArea().max.y;
    // Makes sure that this screen has a notch; otherwise the safe top would just be the screen's
    // edge.
    ASSERT_LT(safeTop, 2400);
    for (const char* view : {"MainBack", "TopBar", "Header"})
        EXPECT_NEAR(BoxOf(view).max.y, safeTop, 0.01) << view;
}

TEST_F(HomeLayoutThreaded, TheDailyViewReplacesTheOthers) {
    StartAtHome();
    // Opens a category first, so that ShowDaily has another view to hide.
    Do({"category:276"});
    HomeUIController::Instance->ShowDaily();
    EXPECT_TRUE(Shows("DailyView"));
    EXPECT_FALSE(Shows("LibraryView") || Shows("MyWorkView") || Shows("CategoryView"));
    EXPECT_EQ(GameData::playFrom, "Daily");
}

TEST_F(HomeLayoutThreaded, TheCategoryViewGoesBackWithOneClickAndOneBuzz) {
    StartAtHome();
    Do({"category:276", "wait:1"});
    // Empties the record of buzzes from the earlier steps, so that the count below belongs to the
    // Back tap alone.
    platform::Haptics::TakeRecord();
    Do({"tap:Back", "wait:1"});
    EXPECT_FALSE(Shows("CategoryView"));
    EXPECT_EQ(platform::Haptics::TakeRecord().size(), 1u);
}

class EveryScreenThreaded : public HomeTest, public testing::WithParamInterface<ScreenFormat> {
protected:
    static void ExpectWithinReach(const Button& button) {
        SCOPED_TRACE(button.Object().name);
        // 0.3 inches, which makes 126 pixels at 420 dpi and 60 at 200 dpi.
        constexpr float LEAST_INCHES = 48 / 160.0f;
        // The hit box is measured, not the drawn area, and scaled from layout units to screen
        // pixels.
        const Vec2 pixels = button.HitBox()->Size() * button.Object().WorldScale().x;
        EXPECT_GE(std::min(pixels.x, pixels.y), LEAST_INCHES * Screen::Dpi());
        // A button in a scroll view may lie off the screen until it is scrolled in, so only its
        // size counts.
        if (button.Object().FindAbove<ScrollView>()) return;

        const Rect free{{0, GameData::BottomGap()}, Screen::SafeArea().max};
        const Rect box = button.Area().ScreenBox();
        EXPECT_TRUE(free.Contains(box.min) && free.Contains(box.max));
    }

    static void ExpectWhole(const UiText& text) {
        TextStyle uncut = text.style;
        // With the ellipsis on, the layout would shorten the text to fit and the comparison could
        // not fail.
        uncut.ellipsis = false;
        const Vec2 needed = LayOutText(text.Text(), uncut, text.Area().Size()).bounds.Size();
        // One unit of slack absorbs rounding in the layout.
        const Vec2 room = text.Area().Size() + 1.0f;
        EXPECT_TRUE(needed.x <= room.x && needed.y <= room.y) << text.Text();
    }

    void Inspect(const SceneObject& root) {
        // Lets opening animations finish; a popup that is still growing would be measured too
        // small.
        Do({"wait:1.1"});
        for (const Button* button : root.FindAllBelow<Button>()) {
            // The ad network makes every part of a native ad a button; those are not ours.
            const bool isOurs = button->Object().Find<ButtonLogClick>() != nullptr;
            if (button->IsRunning() && isOurs) ExpectWithinReach(*button);
        }
        for (const UiText* text : root.FindAllBelow<UiText>()) {
            if (text->IsRunning()) ExpectWhole(*text);
        }
    }
};

TEST_P(EveryScreenThreaded, ButtonsSuitAFingerAndNoTextIsCutOff) {
    options.game.screen = GetParam();
    StartAtHome();
    for (const char* step :
         {"tap:MyWorkTab", "tap:CompletedTab", "tap:LibraryTab", "category:276"}) {
        Do({step});
        Inspect(HomeUIController::Instance->mainCanvas->Object());
    }
    // All five boxes are set up before the first is shown, because the whole list is evaluated
    // first. The type is spelled out since the pointers differ in type and none could be deduced.
    for (BaseBox* popup : std::initializer_list<BaseBox*>{
             &PopupSettings::Setup(), &PopupRate::Setup(), &PopupNoAds::Setup(),
             &PopupNoInternet::Setup(), &PopupConfirmExit::Setup()}) {
        popup->Show();
        Inspect(popup->Object());
        // Closed before the next one, so that no box is inspected while another lies over it.
        popup->CloseAndDestroy();
    }
}

// The width names the test case and must therefore differ between formats.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenThreaded,
                         testing::Values(ScreenFormat{540, 960, 220}, ScreenFormat{1080, 2400, 420},
                                         ScreenFormat{1200, 1600, 200}),
                         [](const auto& row) { return std::to_string(row.param.width); });

}  // namespace
}  // namespace huevella
