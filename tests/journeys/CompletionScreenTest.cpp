/*
 * Finishes one picture, mostly by skipping it, and checks the completion screen: its buttons,
 * praise, snapshot, saved and shared images, and what happens on replay or on the next picture.
 * The full-colour snapshot file is the centre of it all, since the panel, the album and the shared
 * copy are compared with it. Later suites end the process at different moments around the finish
 * and expect the same outcome after a restart: completed, counted once, and with its snapshot on
 * disk.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "SkippingJourney.h"
#include "data/store/DataManager.h"
#include "driver/Colourist.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "gameplay/completion/CompletePanel.h"
#include "gameplay/completion/MediaSharing.h"
#include "gameplay/completion/PraiseTexts.h"
#include "gameplay/hud/GameplayUIController.h"

namespace huevella {
namespace {

using testing::AnyOfArray;
using testing::ElementsAre;

class CompletionJourney : public SkippingJourney {
protected:
    /// Pen 1 is the player's already, so no popup offers it.
    void SkipApple() {
        OpenApple();
        GameData::SetPenUnlock(1);
        TapAndWatch("Skip");
    }

    void CompleteApple() {
        SkipApple();
        AwaitButtons();
    }

    // The replay button stands for the whole row, as it cannot be tapped before the snapshot has
    // been taken.
    void AwaitButtons() {
        driver->Await("the buttons", [this] { return driver->CanTap("Replay"); });
    }

    void ReopenApple() {
        Do({"home"});
        OpenApple();
        AwaitButtons();
        driver->RunSeconds(1.5);
    }

    // Looked up afresh on each call. A reference kept across a trip home could point to a panel
    // that is gone.
    static CompletePanel& Panel() { return *GameplayUIController::Instance->completePanel; }

    static Bitmap ReadPng(const Path& file) { return DecodePng(Files::Read(file).value()).value(); }

    static Path Album() { return Application::PicturesFolder() / "Huevella Captures"; }

    /// For a restart after the apple was finished and the app left: it is kept as it was.
    void ExpectAppleKeptWithItsSnapshot() {
        OpenApple();
        EXPECT_EQ(GameData::CompletedPicturesCount(), 1);
        EXPECT_TRUE(SavedRecord(APPLE).isCompleted);
        AwaitButtons();
        driver->RunSeconds(1.5);
        ASSERT_TRUE(Files::Exists(DataManager::FullColorPathForId(APPLE)));
        EXPECT_EQ(Panel().completeImage->sprite.texture->Read().pixels,
                  ReadPng(DataManager::FullColorPathForId(APPLE)).pixels);
    }
};

TEST_F(CompletionJourney, NoButtonDoesAnythingBeforeTheSnapshotIsTaken) {
    SkipApple();
    driver->Await("the panel", [this] { return driver->CanTap("Save"); });
    // Save can already be tapped at this point, while these three cannot. That is why Save serves
    // as the sign that the panel is there.
    for (const char* name : {"CompleteHome", "Replay", "Next"}) EXPECT_FALSE(driver->CanTap(name));

    Do({"tap:Save", "tap:Share"});
    // If the snapshot existed by now, the taps would have come too late and the checks below would
    // prove nothing, so the test stops here.
    ASSERT_FALSE(Files::Exists(DataManager::FullColorPathForId(APPLE)));
    EXPECT_FALSE(Files::Exists(Album()));
    EXPECT_EQ(TextOf("Toast"), "");
    EXPECT_FALSE(log.Contains("Share"));
}

TEST_F(CompletionJourney, FoodIsPraisedAsFoodAndAFarOffPenShowsNoProgress) {
    OpenApple();
    // The category and the pen are set after the picture has opened but before the skip, so that
    // they are in place when the completion panel is filled.
    GameData::categoryId = 276;
    GameData::SetShownPenId(3);
    TapAndWatch("Skip");
    Do({"wait:5"});

    EXPECT_THAT(Panel().completeEmotionTMP->Text(), AnyOfArray(FOOD_PRAISE));
    EXPECT_EQ(TextOf("Percent"), "0%");
}

TEST_F(CompletionJourney, TheSnapshotIsTheWholePictureOnATransparentGround) {
    CompleteApple();
    const Bitmap snapshot = ReadPng(DataManager::FullColorPathForId(APPLE));
    ASSERT_EQ(Vec2i(snapshot.width, snapshot.height), Vec2i(384));

    // Begins as a single point in the middle and grows with every pixel that is not fully
    // transparent. An empty snapshot would leave it without any size and fail the check on the
    // longer side.
    Rect painted = Rect::At({192, 192});
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 384; ++x) {
            if (snapshot.At(x, y).a > 0) painted.Include(Vec2(x, y));
        }
    }
    EXPECT_LT(glm::distance(painted.Center(), Vec2(192)), 4);
    // The longer side must measure 353 to 377 of the 384 pixels. At 365 a centred picture leaves
    // about 9.5 pixels on either side.
    EXPECT_NEAR(std::max(painted.Width(), painted.Height()), 365, 12);
}

TEST_F(CompletionJourney, SaveAndShareGiveAwayThePictureOnWhite) {
    std::vector<std::string> opened;
    Application::OnOpenUrl().Add(log, [&](const std::string& url) { opened.push_back(url); });
    CompleteApple();
    Do({"tap:Save", "tap:Share", "wait:1.1"});

    const Bitmap saved = ReadPng(Album() / "Apple.png");
    const Path shared = Application::CacheFolder() / "Huevella_Apple.png";
    // A corner lies outside the picture, so it shows that the ground has become opaque white. The
    // pixel in the middle shows that the colours themselves are unchanged.
    EXPECT_EQ(saved.At(0, 383), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(saved.At(192, 192), ReadPng(DataManager::FullColorPathForId(APPLE)).At(192, 192));
    EXPECT_EQ(saved.pixels, ReadPng(shared).pixels);
    EXPECT_THAT(opened, ElementsAre("file://" + shared.string()));
    EXPECT_TRUE(log.Contains("Share result: Shared, selected app: "));
    EXPECT_EQ(TextOf("Toast"), "Image is saved in <color=#327ded>Huevella Captures/Apple</color>");
}

TEST_F(CompletionJourney, ARefusedOrFailedSaveSaysSoAndEachToastStaysItsTime) {
    settings["gallery"]["permission"] = "denied";
    CompleteApple();
    const CanvasGroup& toast = *GameplayController::Instance->mediaSharing->toastCanvasGroup;

    Do({"tap:Save", "wait:2.5"});
    EXPECT_EQ(TextOf("Toast"), "Failed to save image.");
    EXPECT_FALSE(Files::Exists(Album()));

    Settings::Overlay({{"gallery", {{"permission", "granted"}}}});
    // A plain file with the album's name keeps the folder from being made, so this save fails in
    // spite of the permission granted above.
    ASSERT_TRUE(Files::Write(Album(), AsBytes("a file in the album's place")));
    Do({"tap:Save", "wait:2.5"});
    EXPECT_EQ(TextOf("Toast"), "Failed to save image.");
    // The first toast began about 5 seconds ago and the second 2.5. If the first one's end still
    // took effect, it would have hidden this one by now.
    EXPECT_EQ(toast.alpha, 1);

    Do({"wait:2"});
    EXPECT_EQ(toast.alpha, 0);
}

TEST_F(CompletionJourney, AHostileTitleWritesNothingOutsideItsFolders) {
    LaunchToHome();
    const CloudPicture* apple = DataManager::Instance().GetCloudPictureById(APPLE);
    // Changes the title inside the loaded catalogue, which is why the launch comes first. Both
    // file names are built from it later.
    const_cast<CloudPicture*>(apple)->title = "x/../../escaped";
    CompleteApple();
    Do({"tap:Save", "tap:Share"});

    // Each slash becomes an underscore while the dots stay, so x/../../escaped turns into one
    // plain file name without any folders.
    EXPECT_TRUE(Files::Exists(Album() / "x_.._.._escaped.png"));
    EXPECT_TRUE(Files::Exists(Application::CacheFolder() / "Huevella_x_.._.._escaped.png"));
}

TEST_F(CompletionJourney, NextStoresThisPictureAndOpensAnotherWithoutUnlockingIt) {
    CompleteApple();
    // Kept before the tap, because the tap leaves the panel that holds the suggestion.
    const auto suggested = Panel().nextPicture;
    TapToPlay("Next");

    EXPECT_TRUE(SavedRecord(APPLE).isCompleted);
    EXPECT_EQ(DataManager::Instance().CompletedPictureIndexedSet().Count(), 1);
    EXPECT_EQ(TextOf("LevelName"), suggested->Title());
    // The suggestion can be played straight away but stays locked in the player's collection.
    EXPECT_FALSE(suggested->IsUnlocked());
    EXPECT_EQ(Events("pic_start").back().at("play_from"), "Popup_Complete");
}

TEST_F(CompletionJourney, NextIsHiddenWhenNothingIsLeftToSuggest) {
    LaunchToHome();
    // The loop draws free pictures and unlocks them until the store answers 0, which means that
    // none is left. It relies on an unlocked picture not being drawn again.
    DataManager& store = DataManager::Instance();
    while (const int id = store.GetRandomFreePictureId()) store.UnlockPicture(id);
    CompleteApple();

    EXPECT_EQ(Scenes::FindObject("Next"), nullptr);
}

TEST_F(CompletionJourney, AReplayIsPlayedFromTheStartToTheEnd) {
    CompleteApple();
    TapToPlay("Replay");
    // A replay takes back the completed state at its start, in the record as well as in the set of
    // completed pictures.
    EXPECT_FALSE(GameData::CurrentPicture->IsCompleted());
    EXPECT_EQ(DataManager::Instance().CompletedPictureIndexedSet().Count(), 0);

    Do({"paint", "tap:CompleteHome", "home"});
    EXPECT_TRUE(SavedRecord(APPLE).isCompleted);
    // One start for the first play and one for the replay.
    EXPECT_EQ(Events("pic_start").size(), 2u);
}

TEST_F(CompletionJourney, ACompletedPictureOpensOnItsSnapshotAndCanBeSavedAndReplayed) {
    CompleteApple();
    Do({"tap:Save"});
    ReopenApple();

    EXPECT_EQ(Panel().completeImage->sprite.texture->Read().pixels,
              ReadPng(DataManager::FullColorPathForId(APPLE)).pixels);
    EXPECT_NE(Panel().peopleNameTMP->Text(), "");
    EXPECT_EQ(Scenes::FindObject("PenProgress"), nullptr);
    // Looking at a completed picture again is not a new play, so the single start event is still
    // the one from before.
    EXPECT_EQ(Events("pic_start").size(), 1u);

    Do({"tap:Save"});
    // A second save does not overwrite the first: it goes to a numbered name beside it, with the
    // same pixels.
    EXPECT_EQ(ReadPng(Album() / "Apple (2).png").pixels, ReadPng(Album() / "Apple.png").pixels);
    TapToPlay("Replay");
}

TEST_F(CompletionJourney, ACompletedPictureWhoseSnapshotIsLostStillShowsItsButtons) {
    CompleteApple();
    const Path snapshot = DataManager::FullColorPathForId(APPLE);
    // Off the network, nothing can be downloaded in the snapshot's place.
    Scenes::OnLoaded().Add(
        log, [](const std::string& name) { Application::SetNetworkReachable(name != "Gameplay"); });

    // The damaged file comes first and the missing one second, as the removal needs a file to
    // remove. Every round passes through home, which restores the network, and loading the picture
    // cuts it off again.
    for (const bool damaged : {true, false}) {
        ASSERT_TRUE(damaged ? Files::Write(snapshot, AsBytes("no PNG")) : Files::Remove(snapshot));
        ReopenApple();
        EXPECT_FALSE(Panel().completeImage->sprite);
        // The image may be absent, but the buttons must not wait for it, or the player would be
        // stuck on this screen.
        EXPECT_EQ(Panel().buttonsCanvasGroup->alpha, 1);
    }
}

/// After how many seconds of the fly-in the app is left, and its process ends.
class LeftWhileFinishing : public CompletionJourney, public testing::WithParamInterface<double> {};

TEST_P(LeftWhileFinishing, ThePictureIsKeptAsCompletedWithItsSnapshot) {
    EarlierRun([&] {
        OpenApple();
        TapAndWatch("Skip");
        driver->Await("the end", [] { return GameplayController::Instance->IsFinished(); });
        // The time counts from the moment the game calls itself finished, so 0.0 leaves with no
        // further frames run here.
        driver->RunSeconds(GetParam());
        Do({"background"});
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    ExpectAppleKeptWithItsSnapshot();
}

// At once, before the picture has landed; and later, behind the pen offer.
INSTANTIATE_TEST_SUITE_P(Flying, LeftWhileFinishing, testing::Values(0.0, 3.0));

/// How many frames after the skip's ad has closed the app is left, and its process ends.
class LeftWhileSkipping : public CompletionJourney, public testing::WithParamInterface<int> {};

TEST_P(LeftWhileSkipping, ThePictureIsKeptAsCompletedWithItsSnapshot) {
    EarlierRun([&] {
        OpenApple();
        driver->TapOn("Skip");
        // Tried again until there is an ad to close. The frames counted below therefore start
        // right after the closing.
        driver->Await("the ad", [this] { return driver->DismissAd(); });
        driver->RunFrames(GetParam());
        // Makes sure the app is left in the middle of the skip. Once the picture is finished, this
        // would merely repeat the suite above.
        EXPECT_FALSE(GameplayController::Instance->IsFinished());
        Do({"background"});
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    ExpectAppleKeptWithItsSnapshot();
}

// While the reward is on its way to the skip; and while the skip draws the outlines still missing.
INSTANTIATE_TEST_SUITE_P(Rewarded, LeftWhileSkipping, testing::Values(0, 2));

/// Whether the apple is painted to its end or skipped, before its process is killed behind the pen
/// offer with no focus loss on the way.
class KilledBehindThePenOffer : public CompletionJourney,
                                public testing::WithParamInterface<bool> {};

TEST_P(KilledBehindThePenOffer, ThePictureIsKeptAsCompletedAndCountedOnce) {
    EarlierRun([&] {
        OpenApple();
        if (GetParam()) {
            Colourist(*driver).PlayToTheEnd();
        } else {
            TapAndWatch("Skip");
        }
        driver->Await("the snapshot",
                      [] { return Files::Exists(DataManager::FullColorPathForId(APPLE)); });
        // The offer must still be open here, which shows that the completion was stored without
        // waiting for the player's answer.
        EXPECT_NE(Scenes::FindObject("PopupUnlockPen"), nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    // With no step to the background before the end, the record and the snapshot must have been
    // written as part of finishing.
    ExpectAppleKeptWithItsSnapshot();
}

// The parameter is a bool, so the suite names its two cases by hand to keep them readable in the
// test list.
INSTANTIATE_TEST_SUITE_P(Finished, KilledBehindThePenOffer, testing::Bool(),
                         [](const auto& info) { return info.param ? "Painted" : "Skipped"; });

}  // namespace
}  // namespace huevella
