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

struct Finished {
    int picture;
    /// The pen that was offered last.
    int shownPen;
    std::string progress;
    bool isOffered;
};

void PrintTo(const Finished& finished, std::ostream* out) {
    *out << "picture " << finished.picture;
}

class PenProgressAfter : public PenProgress, public testing::WithParamInterface<Finished> {};

TEST_P(PenProgressAfter, CountsThePictureJustFinished) {
    const Finished& finished = GetParam();
    OpenApple();
    GameData::SetCompletedPicturesCount(finished.picture - 1);
    GameData::SetShownPenId(finished.shownPen);
    // So that the fifth picture asks for no rating in the pen offer's place.
    GameData::SetHasRateGame(true);
    TapAndWatch("Skip");
    driver->RunSeconds(2);

    EXPECT_EQ(GameData::CompletedPicturesCount(), finished.picture);
    EXPECT_EQ(TextOf("Percent"), finished.progress);
    EXPECT_EQ(Scenes::FindObject("PopupUnlockPen") != nullptr, finished.isOffered);
}

// Pen 1 is ready at once; pen 2 five pictures after pen 1's one, the fourth of them included.
INSTANTIATE_TEST_SUITE_P(Picture, PenProgressAfter,
                         testing::Values(Finished{1, 0, "100%", true}, Finished{2, 1, "40%", false},
                                         Finished{5, 1, "100%", true}));

}  // namespace
}  // namespace huevella
