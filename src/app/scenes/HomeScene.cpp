/*
 * Builds the screen where pictures are chosen: a pager with the library and the player's own work,
 * a daily view, a category view, a top bar and a tab bar. HomeUIController is the hub: the
 * builders store their views and widgets in its fields, and page changes and the settings button
 * call back into it. Picture taps and the banner live on objects of their own and are not linked
 * to it here. The canvas has to be in place before any view is built.
 */
#include "app/scenes/HomeScene.h"

#include "app/scenes/home/HomeParts.h"
#include "app/theme/Widgets.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Memory.h"
#include "engine/ui/ScrollSnap.h"
#include "services/ads/ShowHideBannerController.h"
#include "services/ads/ShowInterstitialController.h"
#include "services/ads/ShowRewardedController.h"
#include "shell/home/CategoryViewController.h"
#include "shell/home/HomeUIController.h"
#include "shell/home/LibraryViewController.h"
#include "shell/home/MyWorkViewController.h"
#include "shell/home/PictureInteractionController.h"

namespace huevella {
namespace {

constexpr float SIDE_MARGIN = 50;

// Both ad controllers share the object of the tap controller. The interstitial goes on to
// RequestPicture when it finishes, whatever its outcome, while the rewarded ad reports success and
// failure to separate methods.
void CreatePictureTaps() {
    SceneObject& object = SceneObject::Create("PictureInteraction");
    auto& taps = object.Add<PictureInteractionController>();
    taps.showInterstitialController = object.Add<ShowInterstitialController>();
    taps.showInterstitialController->SetPlacement("my_work");
    taps.showInterstitialController->_onFinished.Add(taps,
                                                     &PictureInteractionController::RequestPicture);
    taps.showRewardedController = AddRewardedAd(
        object, "unlock_picture", {taps, &PictureInteractionController::AdShowSuccess},
        {taps, &PictureInteractionController::AdShowFailed});
}

void CreateAdBanner() {
    auto& banner = SceneObject::Create("AdBanner").Add<ShowHideBannerController>();
    banner._showOnEnabled = true;
    // The gameplay banner leaves this flag at its default; only the one at Home asks for a
    // collapsible banner.
    banner._showCollapsible = true;
    banner._position = QuorvaneFoundation::BannerPosition::Bottom;
}

void BuildTopBar(UiRect& bar, HomeUIController& home) {
    bar.CreateChild("Rule").AlongBottom(4).Add<UiImage>(Theme::PAPER_SHADE);
    UiRect& logo = Artwork(bar, "Logo", "logo/small").Area();
    // Pinning with the artwork's own size keeps its proportions. The title below starts in the
    // same corner, at 50 + 10 = 60 from the left, and is created empty.
    home.logo = logo.Pin(Anchor::LEFT, {SIDE_MARGIN, 0}, logo.Size()).Object();
    home.screenTitleText =
        Label(bar, "Title", "", TextLook::Display, Theme::PRIMARY, TextAlign::Left);
    home.screenTitleText->Area().Fill({.left = SIDE_MARGIN + 10, .right = 240});

    Button& settings = IconButton(bar, "Settings", "settings");
    settings.Area().Pin(Anchor::RIGHT, {-SIDE_MARGIN, 0}, ICON_BUTTON_SIZE);
    settings.onClick.Add(home, &HomeUIController::OpenSettings);
}

// The pager is stored in the controller before the views are built, and the page handler is bound
// after both pages are added, so adding them cannot call it.
void BuildPages(UiRect& area, HomeUIController& home) {
    auto& pager = area.Add<ScrollSnap>();
    home.mainScrollSnap = pager;
    home.libraryViewController = BuildLibraryView(pager.AddPage("LibraryView"));
    home.myWorkViewController = BuildMyWorkView(pager.AddPage("MyWorkView"));
    pager.onPageChanged.Add(home, &HomeUIController::OnPageChanged);
}

// This view is no page of the pager. It fills the same area below the top bar and starts hidden,
// so whoever shows it has to deal with the pages it shares the space with.
DailyViewController& BuildDailyView(UiRect& view) {
    EmptyNotice(view, "NoDaily", "daily", "No picture of the day yet.\nCome back soon!");
    view.Object().SetActive(false);
    return view.Add<DailyViewController>();
}

}  // namespace

void BuildHomeScene() {
    // A picture leaves the heap full of holes. Home is where the player is between pictures, so
    // that memory goes back to the system here, and not while a picture is being opened.
    Memory::ReturnFreePages();

    // The views measure their grids by its canvas, so the controller is the first to be created.
    auto& home = SceneObject::Create("Home").Add<HomeUIController>();
    home.mainCamera = SceneObject::Create("Camera").Add<Camera>();
    home.mainCamera->background = Theme::PAPER;
    home.mainCanvas = ScreenCanvas("HomeScreen");
    UiRect& screen = home.mainCanvas->Area();

    home.mainBack = screen.CreateChild("MainBack");
    const Padding belowTopBar{.top = HOME_TOP_BAR_HEIGHT};
    BuildPages(home.mainBack->CreateChild("Pages").Fill(belowTopBar), home);
    home.dailyViewController =
        BuildDailyView(home.mainBack->CreateChild("DailyView").Fill(belowTopBar));

    // Must be set before the next steps: the top bar and MainFront are created as its children.
    // The pages and the tab bar hang on the full screen instead.
    home.top = SafeArea(*home.mainCanvas);
    BuildTopBar(home.top->CreateChild("TopBar").AlongTop(HOME_TOP_BAR_HEIGHT), home);

    home.mainFront = home.top->CreateChild("MainFront");
    home.categoryViewController = BuildCategoryView(*home.mainFront);
    home.categoryScrollViewRect = home.categoryViewController->scrollRect;
    BuildTabBar(screen, home);

    CreatePictureTaps();
    CreateAdBanner();
}

}  // namespace huevella
