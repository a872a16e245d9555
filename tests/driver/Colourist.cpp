/*
 * Plays a picture through the user interface as a player would: it opens the picture, traces the
 * outlines, then picks a colour, covers the area and confirms, area after area. Input goes through
 * the driver, while the game's own objects are read to learn where the pen is and how far the play
 * has come. The index of the current outline or area is noted before an action, and the action is
 * over once the index has grown. Waits also dismiss ads, and a step that can't go on fails with a
 * message.
 */
#include "driver/Colourist.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/bundles/PictureAssetBundleController.h"
#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "data/state/StringConstants.h"
#include "data/store/DataManager.h"
#include "driver/BrushRoutes.h"
#include "driver/Driver.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"
#include "shell/popups/BoxController.h"

namespace huevella {
namespace {

constexpr double WAIT_LIMIT_SECONDS = 60;
constexpr double AREA_LIMIT_SECONDS = 180;
/// Between lifting the finger and putting it down again.
constexpr double BREATH_SECONDS = 0.3;
/// Nine units a second, or about two thirds of a phone's width.
constexpr std::size_t CELLS_PER_FRAME = 3;

GameplayController& Game() {
    if (!GameplayController::Instance) throw StepFailed("No picture is open");
    return *GameplayController::Instance;
}

// The handle is empty while no picture is open. A finished picture counts as ready too, so waiting
// for one that is already done does not run into the limit.
bool IsReady(const Handle<GameplayController>& game) {
    return game && (game->IsPlaying() || game->IsFinished());
}

bool IsFillOffered() {
    return GameplayUIController::Instance->confirmColorFillBtn->Object().IsActive();
}

bool IsPopupOpen() {
    const auto* popups = Scenes::FindComponent<BoxController>();
    return popups && popups->IsShowingPopup();
}

// Gives 0 for a picture that no category lists.
int CategoryOf(int pictureId) {
    for (const CloudCategory& category : DataManager::Instance().LibraryCloudCategories()) {
        if (std::ranges::count(category.pictureIds, pictureId) > 0) return category.id;
    }
    return 0;
}

/// Towards the nearest unpainted spot, or to where the brush at least reaches one.
std::vector<Vec2> NextRoute(const BrushRoutes& routes, const ColorArea& area) {
    const Vec2 tip = Game().penController->PenPosition();
    const float brushRadius = Game().paintController->lineWidth / 2;
    // The first reach brings the tip almost onto the spot. Spots close to the edge lie behind the
    // blocked cells, so the second lets the rim of the brush cover them, one cell short of its
    // radius to allow for the grid's coarseness.
    for (const float reach : {BrushRoutes::CELL_SIZE, brushRadius - BrushRoutes::CELL_SIZE}) {
        auto route = routes.ToNearest(tip, area.runtimeAreaPoints, reach);
        if (!route.empty()) return route;
    }
    throw StepFailed(fmt::format("The brush can't reach enough of \"{}\"", area.Object().name));
}

}  // namespace

Vec2 Colourist::PixelOf(Vec2 worldPoint) {
    return Game().mainCamera->WorldToScreen({worldPoint, 0});
}

void Colourist::AwaitPastAds(std::string_view what, const std::function<bool()>& condition) {
    // In a round that dismisses an ad the condition is not asked at all, so it is judged only when
    // no ad was in the way.
    const auto holdsWithoutAd = [&] { return !driver.DismissAd() && condition(); };
    driver.Await(what, holdsWithoutAd, WAIT_LIMIT_SECONDS);
}

void Colourist::Open(int pictureId) {
    // Must be read before the wait, which lasts until the loading scene has gone.
    const bool wasStartingUp = Scenes::ActiveName() == StringConstants::SCENE_NAME_LOADING;
    AwaitPastAds("the start-up", [] {
        return Scenes::ActiveName() == StringConstants::SCENE_NAME_HOME ||
               IsReady(GameplayController::Instance);
    });
    // Remembers the game that is already open, if there is one, so that the last wait can tell it
    // from the new one.
    const Handle<GameplayController> before = GameplayController::Instance;
    // A first run leads into a picture by itself.
    if (wasStartingUp && before && GameData::CurrentPicture->Id() == pictureId) return;

    const auto picture = DataManager::Instance().GetSLPictureDataById(pictureId);
    // An unknown id still gives a picture object, only without its catalogue entry.
    if (!picture->cloudPicture) throw StepFailed(fmt::format("There is no picture {}", pictureId));
    picture->SetIsUnlocked(true);
    GameData::CurrentPicture = picture;
    GameData::categoryId = CategoryOf(pictureId);
    PictureAssetBundleController::Instance->RequestAssetBundle(picture);
    // The old game may be ready as well. Waiting until its handle is empty keeps it from being
    // taken for the new one.
    AwaitPastAds("the picture", [&] { return !before && IsReady(GameplayController::Instance); });
    driver.RunFrames();
}

void Colourist::Finish() {
    PlayToTheEnd();
    AwaitCompletion();
}

void Colourist::PlayToTheEnd() {
    AwaitPastAds("a picture to play", [] { return IsReady(GameplayController::Instance); });
    TraceOutlines();
    while (Game().IsPlaying()) {
        // An area that is already being painted has its colour, so picking is skipped.
        if (!Game().paintController->IsPainting()) PickRightColor();
        CoverArea();
        ConfirmArea();
    }
}

void Colourist::TraceOutline() {
    // Copied before the press, because the game moves on to the next index while the finger is
    // still down.
    const int index = Game().currentLinePathIndex;
    AwaitPastAds("the pen", [] { return Game().penController->IsPenEnabled(); });
    driver.Press(Screen::Size() / 2.0f);
    driver.Await("the outline's end", [index] { return Game().currentLinePathIndex > index; });
    driver.Release();
    driver.RunSeconds(BREATH_SECONDS);
}

// Continues at the game's current outline, so a picture whose outlines are done goes straight on
// to painting.
void Colourist::TraceOutlines() {
    while (Game().IsPlaying() && Game().currentLinePathIndex < Game().linePathCount) TraceOutline();
}

void Colourist::PickRightColor() {
    PickSwatch(0);
}

// The slot after the right one, which makes it a wrong colour.
void Colourist::PickDecoy() {
    PickSwatch(1);
}

void Colourist::PickSwatch(int slotsFromRightColor) {
    AwaitPastAds("the swatches", [this] { return driver.CanTap("Swatch0"); });
    const int slot = Game().paintController->RightColorId() + slotsFromRightColor;
    // The remainder wraps round: when the right colour is in the last slot, the one after it is
    // Swatch0.
    driver.TapOn(fmt::format("Swatch{}", slot % PaintController::SWATCH_COUNT));
    driver.RunSeconds(BREATH_SECONDS);
}

void Colourist::CoverArea() {
    const ColorArea& area = *Game().paintController->CurrentColorArea();
    // Built once for the area, as the walls stay the same while it is painted.
    const BrushRoutes routes(area.boundaryPoints);

    // The pen follows the finger's movement, so where the finger comes down does not matter.
    const Vec2 middle = Screen::Size() / 2.0f;
    driver.Press(middle);
    // The distance from pen to finger, taken after the press and before any movement. Dragging
    // keeps it constant, so the finger must aim at the target plus this. With the finger at (0, 0)
    // and the pen at (1, 2) it is (-1, -2), and to bring the pen to (3, 3) the finger goes to (2,
    // 1).
    const Vec2 grip(Game().mainCamera->ScreenToWorld(middle) - Game().penController->PenPosition());

    const double deadline = Clock::RealSeconds() + AREA_LIMIT_SECONDS;
    while (!IsFillOffered()) {
        if (Clock::RealSeconds() > deadline) {
            throw StepFailed(fmt::format("Painting \"{}\" gets nowhere", area.Object().name));
        }
        // Planned anew from where the pen now is, since the last route has painted some of the
        // spots.
        const std::vector<Vec2> route = NextRoute(routes, area);
        for (std::size_t cell = 0; cell < route.size();) {
            // Goes on by three cells or to the route's end. A route of seven cells is dragged
            // through its third, sixth and seventh. As routes are not empty, the index below is at
            // least 0.
            cell = std::min(cell + CELLS_PER_FRAME, route.size());
            driver.DragTo(PixelOf(route[cell - 1] + grip));
        }
    }
    driver.Release();
}

void Colourist::ConfirmArea() {
    // Noted before the tap, since the fill may move the game on to the next area at any time after
    // it.
    const int index = Game().currentColorAreaIndex;
    driver.TapOn("Confirm");
    AwaitPastAds("the fill", [index] { return Game().currentColorAreaIndex > index; });
}

void Colourist::AwaitCompletion() {
    AwaitPastAds("the completion screen", [this] {
        // A popup would cover the button, so it is closed first. The wait repeats this for as long
        // as popups keep appearing.
        if (IsPopupOpen()) driver.TapKey(Key::Back);
        return driver.CanTap("CompleteHome");
    });
}

}  // namespace huevella
