#include "gameplay/pens/GameResourceManager.h"
#include "journeys/SkippingJourney.h"

namespace huevella {
namespace {

class PenProgress : public SkippingJourney {};

TEST_F(PenProgress, IsLeftOutOnceEveryPenIsOwned) {
    OpenApple();
    for (int id = 0; id < GameResourceManager::Instance->PenCount(); ++id) {
        GameData::SetPenUnlock(id);
    }
    TapAndWatch("Skip");
    driver->Await("the buttons", [this] { return driver->CanTap("Replay"); });

    EXPECT_EQ(Scenes::FindObject("PenProgress"), nullptr);
    EXPECT_EQ(Scenes::FindObject("PopupUnlockPen"), nullptr);
    EXPECT_TRUE(driver->CanTap("Next"));
}

}  // namespace
}  // namespace huevella
