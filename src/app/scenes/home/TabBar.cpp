/*
 * Builds the Home scene's bottom bar with its Library and My Work tabs, and stores the bar, the
 * buttons and the selection frame in the HomeUIController. The tabs' clicks go straight to that
 * controller's ShowLibrary and ShowMyWork.
 */
#include "app/scenes/home/HomeParts.h"
#include "app/theme/Widgets.h"
#include "shell/home/HomeUIController.h"

namespace huevella {
namespace {

constexpr Vec2 TAB_SIZE{470, Theme::TOUCH_SIZE};
/// From the middle of the bar's top edge, which stays put as the bar grows for an ad banner.
constexpr Vec2 LIBRARY_PLACE{-255, -104};
// With tabs 470 wide, centres at -255 and 255 leave a gap of 40 between them.
constexpr Vec2 MY_WORK_PLACE{255, -104};

Button& AddTab(UiRect& bar, std::string name, std::string text, std::string_view icon, Vec2 place) {
    UiRect& tab = bar.CreateChild(std::move(name)).CenterAt(Anchor::TOP, place, TAB_SIZE);
    Icon(tab, icon, Theme::PRIMARY).Area().Pin(Anchor::LEFT, {76, 0}, Vec2(Theme::ICON_SIZE));
    Label(tab, "Label", std::move(text), TextLook::Heading, Theme::INK, TextAlign::Left)
        .Area()
        .Fill({.left = 178});
    return MakeButton(tab);
}

}  // namespace

void BuildTabBar(UiRect& parent, HomeUIController& home) {
    // The height is read from the controller, which must hold it before this call.
    UiRect& bar = parent.CreateChild("BottomBar").AlongBottom(home.originalHeight);
    bar.Add<UiImage>(SpriteOf(Shape::Bar)).AsHitTarget();
    home.bottomRect = bar;
    // Made before the tabs so that it lies under their icons and labels. It has a tab's exact size
    // and starts on the Library's place.
    home.selectFrame = Panel(bar, "SelectFrame", Theme::LILAC)
                           .CenterAt(Anchor::TOP, LIBRARY_PLACE, TAB_SIZE)
                           .Object();

    home.libraryButton = AddTab(bar, "LibraryTab", "Library", "library", LIBRARY_PLACE);
    home.libraryButton->onClick.Add(home, &HomeUIController::ShowLibrary);
    home.myWorkButton = AddTab(bar, "MyWorkTab", "My Work", "my_work", MY_WORK_PLACE);
    home.myWorkButton->onClick.Add(home, &HomeUIController::ShowMyWork);
}

}  // namespace huevella
