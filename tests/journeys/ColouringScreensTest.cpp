/*
 * Checks on three screen formats that the picture, or the area being painted, stays clear of the
 * bars as play moves on. Each test sets the screen before the launch and then leads a Colourist
 * through the phases in their order. Boxes in world units are turned into pixels first, so that
 * they can be compared with the places of the bars on the screen.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "driver/Colourist.h"
#include "driver/JourneyTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

/// Set HUEVELLA_SHOTS to a folder to get a screenshot of each phase as well.
class ColouringScreens : public JourneyTest, public testing::WithParamInterface<const char*> {
protected:
    void Shoot(std::string_view phase) {
        if (const char* shots = std::getenv("HUEVELLA_SHOTS")) {
            // Counting up first makes the numbers start at 01, as in 540x960@220-01-hold.png, so
            // the files sort in the order of the phases.
            driver->Shot(Path(shots) / fmt::format("{}-{:02}-{}.png", GetParam(), ++count, phase));
        }
    }

    /// Returns the pixels that show the box.
    static Rect ExpectClearOfTheBars(const Rect& worldBox) {
        const Rect box{Colourist::PixelOf(worldBox.min), Colourist::PixelOf(worldBox.max)};
        const GameplayUIController& hud = *GameplayUIController::Instance;
        EXPECT_FALSE(box.Overlaps(hud.topRect->ScreenBox()));
        EXPECT_FALSE(box.Overlaps(hud.bottomRect->ScreenBox()));
        return box;
    }

    void ExpectAClearView(std::string_view phase) {
        SCOPED_TRACE(phase);
        Shoot(phase);
        const Rect box = ExpectClearOfTheBars(
            PolygonUtilities::CalculateBoundingBox(GameplayController::Instance->colorAreaList));
        // On the screen 540 pixels wide, the longer side has to exceed 351 pixels.
        EXPECT_GT(std::max(box.Width(), box.Height()), 0.65f * Screen::Size().x);

        for (const char* button : {"BackHome", "PenShop", "Settings", "Undo", "Skip"}) {
            const Rect place = UiRect::Of(*Scenes::FindObject(button)).ScreenBox();
            EXPECT_GE(place.min.y, GameData::BottomGap()) << button;
            EXPECT_LE(place.max.y, Screen::SafeArea().max.y) << button;
            // Turns pixels into units of 1/160 inch: at 220 dpi a button has to be at least 66
            // pixels high, as 66 * 160 / 220 = 48.
            EXPECT_GE(place.Height() * 160 / Screen::Dpi(), 48) << button;
        }
    }

    // Googletest makes a new fixture for each test, so the numbers start again with each.
    int count = 0;
};

TEST_P(ColouringScreens, ThePictureIsLargeAndClearOfTheBarsInEveryPhase) {
    options.game.screen = ParseScreenFormat(GetParam()).value();
    Colourist player(Launch({"open:13563", "wait:1"}));
    ExpectAClearView("hold");
    driver->Press(Screen::Size() / 2.0f);
    // The finger stays down until after the next check, so the view is judged in the middle of a
    // trace.
    driver->RunSeconds(1.1);
    ExpectAClearView("tracing");
    driver->Release();
    player.TraceOutline();
    ExpectAClearView("praise");

    player.TraceOutlines();
    driver->RunSeconds(2);
    ExpectAClearView("pick");
    player.PickRightColor();
    driver->RunSeconds(0.5);
    ExpectAClearView("paint");
    player.CoverArea();
    driver->RunSeconds(0.3);
    ExpectAClearView("confirm");
    player.ConfirmArea();
    driver->RunSeconds(2);
    ExpectAClearView("dialogue");

    player.Finish();
    driver->RunSeconds(4);
    Shoot("complete");
}

TEST_P(ColouringScreens, TheAreaWhoseTurnItIsInAGalleryPictureIsClearOfTheBars) {
    options.game.screen = ParseScreenFormat(GetParam()).value();
    settings["remoteConfig"]["enable_first_picture_before_home"] = false;
    Colourist player(Launch({"open:15002"}));
    // Confirming an area moves play on to the next one, and the loop ends once the picture is
    // done.
    while (GameplayController::Instance->IsPlaying()) {
        player.PickRightColor();
        driver->RunSeconds(1);
        const ColorArea& area = *GameplayController::Instance->paintController->CurrentColorArea();
        // Only the area in turn is measured; the rest of a gallery picture may lie under the bars.
        ExpectClearOfTheBars(PolygonUtilities::BoundsOf(area.boundaryPoints));
        player.CoverArea();
        Shoot("gallery");
        player.ConfirmArea();
    }
}

// The formats give width, height and dpi, and their shapes are 9:16, 9:20 and 3:4.
INSTANTIATE_TEST_SUITE_P(Screens, ColouringScreens,
                         testing::Values("540x960@220", "1080x2400@420", "1200x1600@200"));

}  // namespace
}  // namespace huevella
