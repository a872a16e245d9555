/*
 * Tests the rules by which pens become ready and are offered, on a manager that is given five pens
 * of its own. The answers depend on those pens together with the state in GameData: the pictures
 * completed, the pens unlocked and the pen last shown. Each test therefore sets that state before
 * it asks.
 */
#include "data/state/GameData.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pens/GameResourceManager.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

class PenUnlockRules : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pens = SceneObject::Create().Add<GameResourceManager>();
        for (const int required : {0, 1, 5, 10, 15}) {
            // The count is taken before the pen is added, so the ids run from 0 to 4 without a
            // gap.
            const int id = pens->PenCount();
            pens->gamePenData.penDataDict[id] = {.penID = id, .requirePicturesToUnlock = required};
        }
        RunFrames();
    }

    static int IdOf(const PenData* pen) { return pen ? pen->penID : -1; }

    Handle<GameResourceManager> pens;
};

TEST_F(PenUnlockRules, APenIsReadyFivePicturesAfterTheOneBeforeIt) {
    const std::tuple<int, int, float> cases[] = {
        // completed pictures, pen, progress
        {0, 1, 1}, {3, 0, 0.6f}, {2, 2, 0.4f}, {7, 2, 1}, {7, 3, 0.4f}, {7, 4, -0.6f}, {31, 4, 1},
    };
    // After 7 pictures pen 3 stands at (7 - 5) / 5 = 0.4 and pen 4 at (7 - 10) / 5 = -0.6.
    // Progress can thus be negative, but it stops at 1 however many pictures are completed.
    for (const auto& [completed, id, progress] : cases) {
        GameData::SetCompletedPicturesCount(completed);
        EXPECT_FLOAT_EQ(pens->GetPercentToUnlockPen(pens->gamePenData.penDataDict[id]), progress)
            << "pen " << id << " after " << completed;
    }
}

TEST_F(PenUnlockRules, DeclinedPensArePassedOverUntilTheOffersStartAgain) {
    GameData::SetPenUnlock(0);
    GameData::SetPenUnlock(1);
    GameData::SetShownPenId(2);
    EXPECT_EQ(IdOf(pens->GetFirstLockedPen()), 2);
    EXPECT_EQ(IdOf(pens->GetFirstLockedPenAndNotShow()), 3);

    // Pen 4 is the last, so nothing is left to offer after it; the search begins again at the
    // first locked pen and clears the pen last shown.
    GameData::SetShownPenId(4);
    EXPECT_EQ(IdOf(pens->GetFirstLockedPenAndNotShow()), 2);
    EXPECT_EQ(GameData::ShownPenId(), 0);
}

TEST_F(PenUnlockRules, NothingIsOfferedOnceEveryPenIsUnlocked) {
    for (const int id : {0, 1, 2, 4}) GameData::SetPenUnlock(id);
    GameData::SetCompletedPicturesCount(4);
    EXPECT_FALSE(pens->UnlockAllPens());
    EXPECT_EQ(pens->LastLockedId(), 3);
    EXPECT_FLOAT_EQ(pens->GetUnlockedPensPercentage(), 0.8f);
    EXPECT_FLOAT_EQ(pens->GetPercentToUnlockPen(), 0.4f);

    GameData::SetPenUnlock(3);
    EXPECT_TRUE(pens->UnlockAllPens());
    EXPECT_EQ(pens->GetFirstLockedPenAndNotShow(), nullptr);
    EXPECT_EQ(pens->GetPercentToUnlockPen(), -1);
}

}  // namespace
}  // namespace huevella
