#pragma once

#include <string>

#include "data/state/GameUIScreen.h"
#include "engine/scene/Component.h"

namespace huevella {

class Button;
class Camera;
class Canvas;
class CategoryViewController;
class LibraryViewController;
class MyWorkViewController;
class ScrollSnap;
class UiRect;
class UiText;

/// The Daily view has no behaviour of its own.
class DailyViewController : public Component {};

/// Runs Home: switches between its views, and keeps them clear of the notch and the ad banner.
class HomeUIController : public Component {
public:
    static constexpr float TIME_SELECT_FRAME_MOVE = 0.2f;
    static constexpr int LIBRARY_PAGE = 0;
    static constexpr int MY_WORK_PAGE = 1;

    /// The newest one.
    static inline Handle<HomeUIController> Instance;

    Handle<ScrollSnap> mainScrollSnap;
    Handle<LibraryViewController> libraryViewController;
    Handle<CategoryViewController> categoryViewController;
    Handle<MyWorkViewController> myWorkViewController;
    Handle<DailyViewController> dailyViewController;
    Handle<Button> libraryButton;
    Handle<Button> myWorkButton;
    Handle<Canvas> mainCanvas;
    /// Popups are drawn through it.
    Handle<Camera> mainCamera;
    /// Its upper anchor marks where the unsafe strip ends.
    Handle<UiRect> top;
    /// The panel of the pages, and that of the views which cover them.
    Handle<UiRect> mainBack;
    Handle<UiRect> mainFront;
    Handle<UiRect> categoryScrollViewRect;
    Handle<UiRect> bottomRect;
    Handle<UiText> screenTitleText;
    /// Shows while there is no title.
    Handle<SceneObject> logo;
    /// Marks the tab of the page that shows.
    Handle<SceneObject> selectFrame;
    /// The least height of the bottom bar.
    float originalHeight = 200;

    void ShowLibrary();
    void ShowMyWork();
    void ShowCategory();
    void ShowDaily();
    /// Makes the game's state, the title and the tabs follow the page, however it was turned.
    void OnPageChanged(int page);

    void OpenSettings();
    void SoundButtonClicked();

    /// Moves the views below the unsafe strip.
    void UpdateUI();
    /// Lifts the bottom bar above the ad banner.
    void UpdateUIByBannerHeight();
    void OnBannerHeightChange() { UpdateUIByBannerHeight(); }
    /// Makes `rect` as high as the tabs with `value` more below them.
    void SetLowYAnchorOfRect(UiRect& rect, float value);
    /// Ends the views where the bottom bar begins.
    void UpdateMainBack();
    /// Puts the frame on the tab of the present view at once, if that has one.
    void SelectFrameGoToCurrent();
    void LogOffset() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void ShowPage(int page);
    void SetTitle(const std::string& title);
    Button* CurrentTab() const;
    void SlideFrameToCurrent();
    Routine SettleFrame();
};

}  // namespace huevella
