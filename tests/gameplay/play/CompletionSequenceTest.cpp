/*
 * Plays pictures to their end, by hand or by skipping, and checks what follows: the picture's move
 * into its frame, the snapshot on disk, the popups in between, the saved record and the replay.
 * The fixture adds helpers for skipping through an ad and for replaying, and two checks that
 * several tests share. Several tests look at a certain moment of the sequence, so their waits are
 * part of what they check and cannot be changed freely.
 */
#include "data/store/DataManager.h"
#include "engine/image/Bitmap.h"
#include "engine/io/Settings.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "gameplay/play/PlayTest.h"

namespace huevella {
namespace {

class CompletionSequence : public PlayTest {
protected:
    static bool HasSnapshot() { return Files::Exists(DataManager::FullColorPathForId(PICTURE_ID)); }

    void SkipForAnAd() {
        Do({"tap:Skip"});
        Player().AwaitCompletion();
    }

    void CompleteAndReplay() {
        Play(Outlined());
        SkipForAnAd();
        Do({"tap:Replay", "wait:1"});
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Game().IsPlaying());
    }

    /// The picture touches two opposite sides of its frame, and sticks out on none.
    void ExpectPictureToFillItsFrame() {
        driver->RunSeconds(3);
        Rect picture = Game().colorAreaList[0]->backgroundMeshRenderer->Bounds();
        for (const auto& area : Game().colorAreaList) {
            picture.Include(area->backgroundMeshRenderer->Bounds());
        }
        const Rect frame = Hud().completeFrame->ScreenBox();
        const Rect shown{Colourist::PixelOf(picture.min), Colourist::PixelOf(picture.max)};
        EXPECT_LT(glm::distance(shown.Center(), frame.Center()), 1);
        const Vec2 spare = frame.Size() - shown.Size();
        // One direction may have room to spare, so only the smaller spare has to be zero, give or
        // take a pixel. A clearly negative one would mean that the picture sticks out.
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 1);
    }

    // Calls the handlers directly, whether or not their buttons can be tapped at the moment, and
    // expects the recorded steps and the container of the finished picture to be the same
    // afterwards.
    void ExpectNothingToDisturbIt() {
        const auto steps = Steps();
        const auto container = Game().completeLevelContainer;
        driver->TapKey(Key::U);
        Game().undoController->Undo();
        Hud().OnSkipButtonClicked();
        Hud().SkipAdsShowSuccess(true);
        Hud().OnConfirmColorFillClicked();
        Game().ContinuePen();
        driver->RunSeconds(1);
        EXPECT_EQ(Steps(), steps);
        EXPECT_EQ(Game().completeLevelContainer, container);
        EXPECT_FALSE(Game().penController->IsPenEnabled());
        for (const char* name : {"AdCountdown", "Confirm", "TutorialHand", "Lesson", "PenBody"}) {
            EXPECT_FALSE(Shows(name)) << name;
        }
    }
};

TEST_F(CompletionSequence, TheSnapshotHasTheColoursThatWerePicked) {
    Play(Outlined());
    Player().TraceOutlines();
    Player().PickDecoy();
    Player().Finish();
    EXPECT_EQ(SnapshotAt({0.2f, 0.5f}), DECOY_COLOR);
    EXPECT_EQ(SnapshotAt({0.8f, 0.5f}), RIGHT_COLOR);
    // The gap between the boxes belongs to no area, so the snapshot is clear there.
    EXPECT_EQ(SnapshotAt({0.5f, 0.5f}).a, 0);
}

TEST_F(CompletionSequence, TheDecorIsCopiedOnceAndLiesOverTheAreasInTheSnapshot) {
    constexpr Pixel LEAF_COLOR{0, 160, 0, 255};
    LevelDescription level = Outlined();
    // One unit square, in the middle of the left box.
    const ImageDescription leaf{.png = EncodePng(Bitmap(10, 10, LEAF_COLOR)), .pixelsPerUnit = 10};
    level.decor.push_back(
        {.name = "Leaf", .image = leaf, .position = LEFT_BOX.Center(), .sortingOrder = 20});
    Play(level);
    const auto copies = [] {
        return std::ranges::count_if(Scenes::Roots(),
                                     [](const SceneObject* root) { return root->name == "Decor"; });
    };
    EXPECT_EQ(copies(), 0);
    Player().TraceOutlines();
    EXPECT_EQ(copies(), 1);

    // Undo goes back to the last outline and takes the copy away; tracing that outline again must
    // bring one copy, not two.
    Player().PickDecoy();
    Do({"tap:Undo", "wait:1"});
    EXPECT_EQ(copies(), 0);
    Player().TraceOutline();
    EXPECT_EQ(copies(), 1);

    Player().Finish();
    // The leaf is 10 pixels wide at 10 to the unit, so it covers the middle of the box at 0.2,
    // while 0.1 lies beside it on the paint.
    EXPECT_EQ(SnapshotAt({0.2f, 0.5f}), LEAF_COLOR);
    EXPECT_EQ(SnapshotAt({0.1f, 0.5f}), RIGHT_COLOR);
}

TEST_F(CompletionSequence, ASkipWhileTracingDrawsAndFillsEverything) {
    Play(Outlined({LEFT_BOX, RIGHT_BOX, {{-1, 3}, {1, 5}}}));
    Player().TraceOutline();
    SkipForAnAd();
    // One outline was traced by hand, so the skip has to add the other two.
    EXPECT_EQ(Game().lineGenerator->Lines().size(), 3u);
    for (const Vec2 share : {Vec2(0.2f, 0.35f), Vec2(0.8f, 0.35f), Vec2(0.5f, 0.75f)}) {
        EXPECT_EQ(SnapshotAt(share), RIGHT_COLOR);
    }
    ExpectPictureToFillItsFrame();
}

TEST_F(CompletionSequence, ASkipWhilePaintingKeepsThePickedColours) {
    Play(Outlined({{{-6, -1}, {-3, 1}}, {{-1, -1}, {1, 1}}, {{3, -1}, {6, 1}}}));
    Player().TraceOutlines();
    Player().PickDecoy();
    Player().CoverArea();
    Player().ConfirmArea();
    Player().PickDecoy();
    // The skip finds the areas in three states: the first is painted and confirmed, the second has
    // only its colour picked, and the third is not begun and so gets the right colour.
    SkipForAnAd();
    EXPECT_EQ(SnapshotAt({0.15f, 0.5f}), DECOY_COLOR);
    EXPECT_EQ(SnapshotAt({0.5f, 0.5f}), DECOY_COLOR);
    EXPECT_EQ(SnapshotAt({0.85f, 0.5f}), RIGHT_COLOR);
}

TEST_F(CompletionSequence, AGalleryPictureLandsInItsFrameOverThePanel) {
    LevelDescription level = Gallery({{{-3, -3}, {1, 1}}, {{12, 18}, {16, 22}}});
    level.areas[0].settings.sortingOrder = 0;
    Play(level);
    Player().Finish();
    ExpectPictureToFillItsFrame();
    for (const auto& area : Game().colorAreaList) {
        EXPECT_EQ(SeenAt(area->backgroundMeshRenderer->Bounds().Center()), RIGHT_COLOR);
    }
}

TEST_F(CompletionSequence, ThePictureIsNeverVeiledByThePanelThatFadesIn) {
    GameData::SetPenUnlock(1);
    Play(Gallery());
    Game().Skip();
    for (int step = 0; step < 8; ++step) {
        driver->RunSeconds(0.1);
        // The picture is on the move, so its place is read anew at each step. The confetti is
        // switched off because it could cover the pixel that is looked at.
        const Rect area = Game().colorAreaList[0]->backgroundMeshRenderer->Bounds();
        Hud().confettiEffect1->Object().SetActive(false);
        Hud().confettiEffect2->Object().SetActive(false);
        EXPECT_EQ(SeenAt(area.Center()), RIGHT_COLOR) << step;
    }
}

TEST_F(CompletionSequence, ASkipWhoseAdIsCutShortOrFailsSkipsNothing) {
    Play(Outlined());
    Do({"tap:Skip", "tap:AdClose", "wait:3"});
    // The first ad was closed early; from here on rewarded ads fail to show, and the second skip
    // ends with a message to dismiss.
    Settings::Overlay({{"ads", {{"failToShow", nlohmann::json::array({"rewarded"})}}}});
    Do({"tap:Skip", "tap:OK", "wait:1"});
    EXPECT_TRUE(Game().IsPlaying());
}

TEST_F(CompletionSequence, ThePictureIsKeptWithItsSnapshotBehindAnUnlockPopupThatStaysOpen) {
    Play(Gallery());
    Game().Skip();
    driver->RunSeconds(3);
    ASSERT_TRUE(Shows("PopupUnlockPen"));
    // The popup holds back the container, but neither the snapshot nor the record, which are both
    // there already.
    EXPECT_FALSE(Game().completeLevelContainer->IsActive());
    EXPECT_EQ(SnapshotAt({0.2f, 0.5f}), RIGHT_COLOR);
    EXPECT_TRUE(GameData::CurrentPicture->IsCompleted());
    Do({"back", "wait:0.1"});
    EXPECT_TRUE(Game().completeLevelContainer->IsActive());
}

TEST_F(CompletionSequence, TheSnapshotWaitsForTheLandingWhenThePopupClosesFirst) {
    Play(Gallery());
    Game().Skip();
    // Closes the popup after a tenth of a second, while the picture is still on its way. Half a
    // second later the container is up, but the snapshot is not yet written.
    Do({"wait:0.1", "back", "wait:0.5"});
    ASSERT_TRUE(Game().completeLevelContainer->IsActive());
    EXPECT_FALSE(HasSnapshot());
    driver->RunSeconds(2);
    EXPECT_TRUE(HasSnapshot());
    EXPECT_EQ(GameData::CompletedPicturesCount(), 1);
}

TEST_F(CompletionSequence, TheFourthPictureAsksForARatingWithoutHoldingTheSnapshotUp) {
    // Three completed pictures make the one played here the fourth.
    GameData::SetCompletedPicturesCount(3);
    Play(Gallery());
    Game().Skip();
    driver->RunSeconds(2);
    EXPECT_TRUE(Shows("PopupRate"));
    EXPECT_FALSE(Shows("PopupUnlockPen"));
    EXPECT_EQ(GameData::CompletedPicturesCount(), 4);
}

TEST_F(CompletionSequence, AFinishedPictureCanNoLongerBePlayed) {
    GameData::SetTutorial(false);
    Play(Outlined());
    Player().TraceOutlines();
    Player().PickRightColor();
    Player().CoverArea();
    Game().Skip();
    // Checked right after the skip, while the sequence is still running, and once more below when
    // the finished picture is opened again, which logs no second start.
    ExpectNothingToDisturbIt();
    Player().AwaitCompletion();

    Play(Outlined());
    ExpectNothingToDisturbIt();
    EXPECT_TRUE(driver->CanTap("Replay"));
    EXPECT_EQ(Events("pic_start").size(), 1u);
}

TEST_F(CompletionSequence, ThePictureThatWasPlayedIsStoredNotTheOneThatComesNext) {
    Play(Outlined());
    Player().TraceOutline();
    // The current picture changes before the save. Progress must still go to the picture that was
    // played, and 15001 must keep its own index of 2 and stay out of the pictures in progress.
    GameData::CurrentPicture = DataManager::Instance().GetSLPictureDataById(15001);
    GameData::CurrentPicture->SetCurrentPaintIndex(2);
    Game().SavePicture();
    EXPECT_EQ(GameData::CurrentPicture->CurrentPaintIndex(), 2);
    const auto& inProgress = DataManager::Instance().InprogressPictureIndexedSet();
    ASSERT_EQ(inProgress.Count(), 1);
    EXPECT_EQ(inProgress[0]->Id(), PICTURE_ID);
}

TEST_F(CompletionSequence, AnUntouchedReplayIsSavedAsCompletedYetGoesOn) {
    CompleteAndReplay();
    // Going to the background saves the record. It stays completed until something is drawn; the
    // first outline makes it modified and no longer completed, and finishing the replay then
    // counts as a second completion.
    Do({"background"});
    EXPECT_TRUE(SavedRecord(PICTURE_ID).isCompleted);

    Do({"foreground"});
    Player().TraceOutline();
    Do({"background"});
    EXPECT_FALSE(SavedRecord(PICTURE_ID).isCompleted);
    EXPECT_TRUE(SavedRecord(PICTURE_ID).isModified);

    Do({"foreground", "paint"});
    EXPECT_EQ(GameData::CompletedPicturesCount(), 2);
}

TEST_F(CompletionSequence, AnUntouchedReplayStaysCompletedWhenItsSceneIsLeft) {
    CompleteAndReplay();
    Scenes::Load("Home");
    // The frames let the scene change take place before the record is looked at.
    driver->RunFrames(2);
    EXPECT_TRUE(GameData::CurrentPicture->IsCompleted());
    EXPECT_EQ(DataManager::Instance().CompletedPictureIndexedSet().Count(), 1);
}

TEST_F(CompletionSequence, ASkippedReplayCanBeReplayedAgain) {
    CompleteAndReplay();
    // The replay was itself ended by a skip, and must again lead to a Replay button that works.
    SkipForAnAd();
    Do({"tap:Replay", "wait:1"});
    EXPECT_TRUE(Game().IsPlaying());
}

}  // namespace
}  // namespace huevella
