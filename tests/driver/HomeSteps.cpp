/*
 * Finds the way through the Home screens by looking at the scene and using the pointer. `GoHome`
 * repeats single steps, each closing or leaving one thing, until Home has stayed clear for a
 * while. The list steps share `Pull`: `Fling` lets go at once so that the list coasts, while
 * `ScrollUntil` holds still before it lets go and looks only when the list is at rest.
 * `OpenCategory` builds on that search to reach a category's button.
 */
#include "driver/HomeSteps.h"

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "data/state/StringConstants.h"
#include "driver/Driver.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/GridScroller.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Ui.h"
#include "shell/home/CategoryViewController.h"
#include "shell/home/HomeUIController.h"

namespace huevella {
namespace {

constexpr double WAY_HOME_SECONDS = 90;
/// The consent form comes a few frames after the screen.
constexpr int QUIET_FRAMES = 10;
/// The buttons that lead towards Home, those of what lies on top first.
constexpr const char* WAYS_HOME[] = {"Yes",       "Close",        "NoThanks",
                                     "CloseShop", "CompleteHome", "BackHome"};
/// Long enough for a click's sound, which its action waits for.
constexpr double AFTER_TAP_SECONDS = 0.4;

constexpr int FLING_FRAMES = 3;
constexpr double COAST_SECONDS = 0.5;
constexpr int CAREFUL_DRAG_FRAMES = 6;
constexpr int STANDSTILL_FRAMES = 12;

// A popup over the tab makes `CanTap` false, so this tells more than the scene's name.
bool IsHomeClear(const Driver& driver) {
    return Scenes::ActiveName() == StringConstants::SCENE_NAME_HOME && driver.CanTap("LibraryTab");
}

// Does one thing for each call, since a tap can change what lies on top and the next choice needs
// a fresh look.
void TakeOneStepHome(Driver& driver) {
    if (driver.DismissAd()) return;
    for (const char* button : WAYS_HOME) {
        if (const auto point = driver.PointOn(button)) {
            driver.Tap(*point);
            driver.RunSeconds(AFTER_TAP_SECONDS);
            return;
        }
    }
    // Time has to move on even when there is nothing to tap, or `GoHome` would never reach its
    // deadline.
    driver.RunFrames();
}

// Takes the list under the middle of the screen, so whatever covers that spot hides the list from
// this.
GridScroller& VisibleList() {
    const UiHit hit = Ui::HitTest(Screen::Size() / 2.0f);
    GridScroller* list = hit.object ? hit.object->FindAbove<GridScroller>() : nullptr;
    if (!list) throw StepFailed("No list is showing");
    return *list;
}

/// Presses the list and draws the finger over half of its height, without lifting it.
void Pull(Driver& driver, const GridScroller& list, bool towardsEnd, int frames) {
    const Rect box = list.Area().ScreenBox();
    // For a list 800 pixels high the reach is 200, and the finger goes from 200 on one side of the
    // centre to 200 on the other.
    const Vec2 reach{0, box.Height() / (towardsEnd ? 4.0f : -4.0f)};
    driver.Press(box.Center() - reach);
    driver.DragTo(box.Center() + reach, frames);
}

void DragAndStop(Driver& driver, GridScroller& list, bool towardsEnd) {
    Pull(driver, list, towardsEnd, CAREFUL_DRAG_FRAMES);
    // Holding still lets the drag's speed die away, so the list stays about where the finger left
    // it.
    driver.RunFrames(STANDSTILL_FRAMES);
    driver.Release();
    driver.Await("the list to come to rest", [&] { return !list.IsMoving(); });
}

// Goes back to the start first, and from there to the end, and stops at the first rest where
// `found` holds. The margin of 1 lets it end just short of the limits: with a `MaxOffset` of 1000,
// an offset of 999 counts as the end.
void ScrollUntil(Driver& driver, std::string_view what, const std::function<bool()>& found) {
    GridScroller& list = VisibleList();
    while (!found() && list.Offset() > 1) DragAndStop(driver, list, false);
    while (!found() && list.Offset() < list.MaxOffset() - 1) DragAndStop(driver, list, true);
    if (!found()) throw StepFailed(fmt::format("The list has no {}", what));
}

/// Where the category's "More" button can be tapped now.
std::optional<Vec2> PointOnMore(int categoryId) {
    const SceneObject* cell = Scenes::FindObject(fmt::format("Category{}", categoryId));
    if (!cell) return {};
    SceneObject& more = *cell->FindChild("More");
    const Vec2 middle = UiRect::Of(more).ScreenBox().Center();
    // The button must itself be what a touch hits, not something over it. Searching by the name
    // "More" alone could give another category's button.
    if (Ui::HitTest(middle).object != &more) return {};
    return middle;
}

}  // namespace

void GoHome(Driver& driver) {
    const double deadline = Clock::RealSeconds() + WAY_HOME_SECONDS;
    for (int quiet = 0; quiet < QUIET_FRAMES;) {
        if (Clock::RealSeconds() > deadline) throw StepFailed("Home did not come");
        // One look at which Home isn't clear sets the count back to 0. The step below runs even
        // while Home is clear, and so answers a consent form that comes late.
        quiet = IsHomeClear(driver) ? quiet + 1 : 0;
        TakeOneStepHome(driver);
    }
}

void OpenCategory(Driver& driver, int categoryId) {
    if (GameData::currentGameUIScreen != GameUIScreen::Library) driver.TapOn("LibraryTab");
    if (!HomeUIController::Instance) throw StepFailed("Home is not showing");
    const HomeUIController& home = *HomeUIController::Instance;
    // The pages must stand still first, or the middle of the screen could still show another
    // page's list.
    driver.Await("the library", [&] { return !home.mainScrollSnap->IsMoving(); });

    ScrollUntil(driver, "such category", [=] { return PointOnMore(categoryId).has_value(); });
    driver.Tap(*PointOnMore(categoryId));
    driver.Await("the category to slide in", [&] {
        // The view can be running while it still slides, so its top part must also have arrived at
        // 0.
        const CategoryViewController& view = *home.categoryViewController;
        return view.IsRunning() && view.topThings->AnchoredPosition().y == 0;
    });
}

void Fling(Driver& driver, int times) {
    for (int fling = 0; fling < times; ++fling) {
        // Looks for the list anew each time, and doesn't wait for the last fling to come to rest.
        Pull(driver, VisibleList(), true, FLING_FRAMES);
        driver.Release();
        driver.RunSeconds(COAST_SECONDS);
    }
}

void ScrollTo(Driver& driver, std::string_view name) {
    ScrollUntil(driver, fmt::format("\"{}\"", name), [&] { return driver.CanTap(name); });
}

}  // namespace huevella
