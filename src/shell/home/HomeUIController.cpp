/*
 * Switches Home between its library, category, my-work and daily views, and lays them out around
 * the safe area and the banner. Each switch records the view in GameData, which then decides the
 * selected tab here and the ad gate that a tapped picture meets. The two pages meet in
 * OnPageChanged, while the category and daily views are shown by activating their objects. For the
 * lower edge, the bottom bar is sized first and UpdateMainBack then reads its height.
 */
#include "shell/home/HomeUIController.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/state/GameData.h"
#include "engine/runtime/Application.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiText.h"
#include "shell/audio/SoundManager.h"
#include "shell/home/CategoryViewController.h"
#include "shell/home/LibraryViewController.h"
#include "shell/home/MyWorkViewController.h"
#include "shell/popups/PopupNoInternet.h"
#include "shell/popups/PopupSettings.h"

namespace huevella {
namespace {

using QuorvaneFoundation::AdsMediationController;

constexpr float TABS_HEIGHT = 200;

void EnterView(GameUIScreen view, const char* playFrom) {
    GameData::currentGameUIScreen = view;
    GameData::playFrom = playFrom;
}

}  // namespace

void HomeUIController::OnCreate() {
    Instance = this;
    AdsMediationController::Instance().StartConsentProgress(nullptr);
    // The flag is cleared here so that a later Home doesn't put the pen unlock back to 0.
    if (GameData::FirstInstall()) {
        GameData::SetPenUnlock(0);
        GameData::SetFirstInstall(false);
    }
    SoundManager::Instance->PlayMusic(SoundName::MUSIC_1, 1);
    SoundManager::Instance->ToggleMusic(GameData::Music());
}

void HomeUIController::OnEnable() {
    GameData::currentScreen = "Home";
    UpdateUIByBannerHeight();
    // Paired with the removal in OnDisable. Changes missed while disabled are caught up by the
    // layout call above when Home is enabled again.
    AdsMediationController::Instance().OnBannerHeightChanged.Add(
        *this, &HomeUIController::OnBannerHeightChange);
    if (!Application::IsNetworkReachable()) PopupNoInternet::Setup().Show();
}

void HomeUIController::OnDisable() {
    AdsMediationController::Instance().OnBannerHeightChanged.Remove(
        *this, &HomeUIController::OnBannerHeightChange);
}

void HomeUIController::OnStart() {
    AdsMediationController::Instance().InitInterstitial();
    // The state still names the view that the last picture was opened from, and it picks the ad
    // gate.
    OnPageChanged(mainScrollSnap->CurrentPage());
    StartRoutine(SettleFrame());
    UpdateUI();
    // Stops the slide that OnPageChanged has just begun and places the frame at once, so Home
    // doesn't open with it travelling.
    SelectFrameGoToCurrent();
}

Routine HomeUIController::SettleFrame() {
    // The tab's position is read again a frame later, so the frame still ends on the tab if layout
    // has moved it since.
    co_await NextFrame();
    SlideFrameToCurrent();
}

void HomeUIController::ShowLibrary() {
    ShowPage(LIBRARY_PAGE);
}

void HomeUIController::ShowMyWork() {
    ShowPage(MY_WORK_PAGE);
}

void HomeUIController::ShowPage(int page) {
    SoundButtonClicked();
    mainScrollSnap->GoToPage(page);
    // Also when it was the page already, and only the Category view lay over it.
    OnPageChanged(mainScrollSnap->CurrentPage());
}

void HomeUIController::OnPageChanged(int page) {
    if (page == MY_WORK_PAGE) {
        EnterView(GameUIScreen::MyWork, "MyWork");
        SetTitle("MY WORK");
    } else {
        // Any page other than MY_WORK_PAGE counts as the library. The empty title brings the logo
        // back.
        EnterView(GameUIScreen::Library, "Library");
        SetTitle("");
    }
    SlideFrameToCurrent();
    categoryViewController->Object().SetActive(false);
}

// The title and the frame stay as they were, because this view lies over a page and has no tab.
void HomeUIController::ShowCategory() {
    EnterView(GameUIScreen::Category, "Category");
    categoryViewController->Object().SetActive(true);
}

void HomeUIController::ShowDaily() {
    EnterView(GameUIScreen::Daily, "Daily");
    SetTitle("DAILY");
    libraryViewController->Object().SetActive(false);
    categoryViewController->Object().SetActive(false);
    myWorkViewController->Object().SetActive(false);
    dailyViewController->Object().SetActive(true);
}

void HomeUIController::SetTitle(const std::string& title) {
    screenTitleText->SetText(title);
    logo->SetActive(title.empty());
}

void HomeUIController::OpenSettings() {
    SoundManager::Instance->Vibrate();
    PopupSettings::Setup().Show();
}

void HomeUIController::SoundButtonClicked() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
}

void HomeUIController::UpdateUI() {
    const float height = mainCanvas->Size().y;
    // The anchor is a fraction of the canvas height: at 2000 units and 0.95, the strip is 100 and
    // the panel's top offset becomes -100.
    const float topSafeArea = height - height * top->AnchorMax().y;
    mainBack->SetOffsetMaxY(-topSafeArea);
    UpdateMainBack();
}

void HomeUIController::UpdateUIByBannerHeight() {
    // Dividing by the scale factor turns the gap into canvas units, so 150 at a factor of 1.5
    // becomes 100.
    SetLowYAnchorOfRect(*bottomRect, GameData::BottomGap() / mainCanvas->ScaleFactor());
    SelectFrameGoToCurrent();
}

void HomeUIController::SetLowYAnchorOfRect(UiRect& rect, float value) {
    // A gap of 100 gives a bar of 300. Without a gap it is 200, or originalHeight if that is
    // larger.
    rect.SetSizeDeltaY(std::max(originalHeight, value + TABS_HEIGHT));
    UpdateMainBack();
}

void HomeUIController::UpdateMainBack() {
    // Needs the bar's new height, so it runs after the bar is resized. With the bar anchored at
    // 0.05 of 2000 units and 300 high, the views end at 400.
    const float bottom = bottomRect->AnchorMin().y * mainCanvas->Size().y + bottomRect->Height();
    GameData::bottomHeight = bottom;
    mainBack->SetOffsetMinY(bottom);
    // A banner that grows after the start would push the bar over this list's last row.
    categoryScrollViewRect->SetOffsetMin({mainFront->OffsetMin().x, bottom});
}

// Null for the views without a tab, such as Category and Daily; the callers then leave the frame
// alone.
Button* HomeUIController::CurrentTab() const {
    if (GameData::currentGameUIScreen == GameUIScreen::Library) return libraryButton.Get();
    if (GameData::currentGameUIScreen == GameUIScreen::MyWork) return myWorkButton.Get();
    return nullptr;
}

void HomeUIController::SelectFrameGoToCurrent() {
    const Button* tab = CurrentTab();
    if (!tab) return;
    // A slide still running would pull the frame away from the place set below.
    StopTweens(*selectFrame);
    selectFrame->SetPosition(tab->Object().Position());
}

void HomeUIController::SlideFrameToCurrent() {
    const Button* tab = CurrentTab();
    if (!tab) return;
    StopTweens(*selectFrame);
    MoveTo(*selectFrame, tab->Object().Position(), TIME_SELECT_FRAME_MOVE);
}

}  // namespace huevella
