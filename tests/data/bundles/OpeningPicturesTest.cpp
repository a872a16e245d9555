/*
 * Follows the opening of a picture from the request to the Gameplay scene: the controller
 * downloads the bundle from the loopback server, keeps it as a file, opens its level and loads the
 * scene. The bundles differ in their descriptions, and the scene notes the one it finds in
 * `played`, so that list tells which levels were played and in what order. The store has to be
 * launched before any request, since the pictures are looked up there. Open waits until all work
 * is done, while Request returns at once for tests that look at what happens in between.
 */
#include <utility>

#include <fmt/format.h>

#include "data/DataTest.h"
#include "data/bundles/LevelBundle.h"
#include "data/bundles/PictureAssetBundleController.h"
#include "data/state/GameData.h"
#include "engine/scene/Scenes.h"
#include "gameplay/level/LevelController.h"
#include "shell/loading/LoadingCanvas.h"

namespace huevella {
namespace {

using namespace testing;

constexpr int WITHOUT_ADDRESS = 3;

/// A level whose description tells it from the others.
Bytes BundleSaying(std::string description, Vec2 corner = {1, 1}) {
    // The default corner makes a proper triangle; a test passes a wild one to get a bundle that
    // can be read but not played. The level number is 1 whichever picture the bundle is served
    // for.
    const AreaDescription area{.settings = {.boundaryPoints = {{0, 0}, {1, 0}, corner}}};
    return LevelBundle::Of(1, {.areas = {area}, .pictureDescription = std::move(description)})
        .Write();
}

class ThreadedOpeningPictures : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        CloudGameData catalogue = CatalogueOf({1, 2, WITHOUT_ADDRESS});
        // The catalogue keeps the order of the ids, so index 0 is picture 1. The two versions
        // differ, which lets a version noted for the wrong picture show.
        catalogue.pictures[0].version = 4;
        catalogue.pictures[1].version = 1;
        catalogue.pictures[2].dataUrl = "";
        LaunchWith(catalogue);

        SceneObject& kept = SceneObject::Create();
        // Opening a picture changes the scene, and the canvas and the controller must live through
        // that.
        kept.KeepAcrossScenes();
        overlay = kept.Add<LoadingCanvas>().loadingPanel = kept.CreateChild();
        kept.Add<PictureAssetBundleController>().OnCannotLoad.Add(owner, [this] { ++failures; });

        Scenes::Register("Home", [] {});
        Scenes::Register("Gameplay", [this] {
            // Reads the current level while the scene loads, so the controller has to set the
            // level before it loads the scene.
            played.push_back(GameData::CurrentLevelController->pictureDescription);
        });
    }

    void Request(int id) {
        GameData::CurrentPicture = store.GetSLPictureDataById(id);
        PictureAssetBundleController::Instance->RequestAssetBundle(GameData::CurrentPicture);
    }
    void Open(int id) {
        Request(id);
        Settle();
    }

    Path Kept(int id) { return folder / fmt::format("level_{}.assetbundle", id); }
    int LevelsAlive() {
        // Find serves as the test itself: a root counts when it yields a level controller.
        return std::ranges::count_if(Scenes::Roots(), &SceneObject::Find<LevelController>);
    }

    Handle<SceneObject> overlay;
    std::vector<std::string> played;
    int failures = 0;
};

TEST_F(ThreadedOpeningPictures, DownloadsEachTimeKeepsTheBundleAndReplaysFromIt) {
    server.Serve("/level1", BundleSaying("old"));
    // Switched off by hand, so that the check after the request proves that the request itself
    // shows the overlay, before any frame has run.
    overlay->SetActive(false);
    Request(1);
    EXPECT_TRUE(overlay->IsActive());
    Settle();
    EXPECT_EQ(GameData::GetPictureAssetBundleVersion(1), 4);
    server.Serve("/level1", BundleSaying("new"));
    // The bundle kept from the first opening is current, yet the server is asked again: "new"
    // could not be played otherwise.
    Open(1);
    EXPECT_THAT(played, ElementsAre("old", "new"));
    EXPECT_TRUE(GameData::isInGameplay);

    // Marks the level in use. The replay must bring a fresh one made from the bundle, not this
    // one.
    GameData::CurrentLevelController->pictureDescription = "used up";
    PictureAssetBundleController::Instance->LoadLevelController();
    EXPECT_EQ(GameData::CurrentLevelController->pictureDescription, "new");
    // Gives the replaced level the frames it needs to go, so that only the fresh one is counted.
    RunFrames();
    EXPECT_EQ(LevelsAlive(), 1);
}

TEST_F(ThreadedOpeningPictures, ReplayStillHasItsLevelWhenTheKeptBundleIsLost) {
    server.Serve("/level1", BundleSaying("one"));
    Open(1);
    GameData::CurrentLevelController->Object().Destroy();
    RunFrames();
    Files::Remove(Kept(1));

    // The level object and the kept file are both gone, and no frame runs before the check, so the
    // level has to come from what the controller still holds in memory.
    PictureAssetBundleController::Instance->LoadLevelController();
    ASSERT_TRUE(GameData::CurrentLevelController);
    EXPECT_EQ(GameData::CurrentLevelController->pictureDescription, "one");
}

TEST_F(ThreadedOpeningPictures, BadDownloadOpensNothingAndSparesTheKeptBundle) {
    WriteFile(Kept(2), BundleSaying("kept"));
    const auto text = [](const Bytes& bytes) { return std::string(AsText(bytes)); };
    // Each reply goes wrong at another point: a body sent with an error status, no usable body, a
    // bundle cut short, a false claim of compression, a bundle without assets, a level without
    // areas, and corners that are too far out or not a number.
    const LoopbackServer::Reply replies[] = {
        {404, text(BundleSaying("missing"))},
        {200, ""},
        {200, text(BundleSaying("cut")).substr(0, 100)},
        {200, text(BundleSaying("garbled")), {{"Content-Encoding", "gzip"}}},
        {200, text(LevelBundle().Write())},
        {200, text(LevelBundle::Of(2, {}).Write())},
        {200, text(BundleSaying("endless", {1e9f, 1}))},
        {200, text(BundleSaying("nowhere", {NAN, 1}))},
    };
    for (const auto& reply : replies) {
        // Names the reply by its place in the array, counted from 0, if a check below fails.
        SCOPED_TRACE(&reply - replies);
        server.Serve("/level2", [reply](const auto&) { return reply; });
        // The kept bundle is older than the catalogue's, so it isn't played either, not even
        // after a download of the catalogue's has been tried.
        Open(2);
        // Reads the count and sets it back to zero, so each reply is judged by itself.
        EXPECT_EQ(std::exchange(failures, 0), 1);
        EXPECT_FALSE(overlay->IsActive());
        EXPECT_EQ(Files::Read(Kept(2)), BundleSaying("kept"));
    }
    Application::SetNetworkReachable(false);
    Open(2);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(played, IsEmpty());
    EXPECT_EQ(Scenes::ActiveName(), "");
}

TEST_F(ThreadedOpeningPictures, FailureInGameplayLeadsHome) {
    server.Serve("/level1", BundleSaying("one"));
    Open(1);
    // With the file gone and the network off there is nothing left to play, while the game is
    // still in the scene of the first opening.
    Files::Remove(Kept(1));
    Application::SetNetworkReachable(false);
    Open(1);
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    EXPECT_FALSE(GameData::isInGameplay);
}

TEST_F(ThreadedOpeningPictures, WhenTheDownloadFailsTheCurrentKeptBundleIsPlayed) {
    server.Serve("/level1", BundleSaying("one"));
    Open(1);
    // From here on the kept bundle stands in, first for a server error and then for a missing
    // network. It may, because its noted version equals the catalogue's.
    server.Serve("/level1", [](const auto&) { return LoopbackServer::Reply{500, ""}; });
    Open(1);
    Application::SetNetworkReachable(false);
    Open(1);
    EXPECT_THAT(played, ElementsAre("one", "one", "one"));
    EXPECT_EQ(failures, 0);
}

TEST_F(ThreadedOpeningPictures, DamagedKeptBundleIsDownloadedAgain) {
    WriteFile(Kept(2), AsBytes("scribbles"));
    server.Serve("/level2", BundleSaying("two"));
    Open(2);
    EXPECT_THAT(played, ElementsAre("two"));
    EXPECT_EQ(Files::Read(Kept(2)), BundleSaying("two"));
}

TEST_F(ThreadedOpeningPictures, OfOverlappingRequestsOnlyTheLastIsPlayed) {
    server.Serve("/level1", BundleSaying("one"));
    server.Serve("/level2", BundleSaying("two"));
    // Holds the first answer back, so that the earlier request is sure to finish after the later
    // one.
    server.Hold("/level1");
    Request(1);
    Request(2);
    // Settle would not do here: the held download counts as outstanding work until it is released.
    ASSERT_TRUE(RunUntil([&] { return !played.empty(); }));
    server.Release("/level1");
    Settle();

    EXPECT_THAT(played, ElementsAre("two"));
    EXPECT_EQ(GameData::CurrentLevelController->pictureDescription, "two");
    // The late bundle is not played, but it is still kept and its version noted, so the download
    // isn't wasted.
    EXPECT_EQ(Files::Read(Kept(1)), BundleSaying("one"));
    EXPECT_EQ(GameData::GetPictureAssetBundleVersion(1), 4);
    EXPECT_EQ(Files::Read(Kept(2)), BundleSaying("two"));
    EXPECT_EQ(LevelsAlive(), 1);
}

TEST_F(ThreadedOpeningPictures, WithoutAnAddressOnlyAKeptBundleIsPlayed) {
    Open(WITHOUT_ADDRESS);
    // This id is not in the catalogue at all, and still ends as an ordinary failure.
    Open(404);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(overlay->IsActive());

    // SetUp gives this picture no version, so a kept file without a noted version isn't held to be
    // out of date, as it is for picture 2.
    WriteFile(Kept(WITHOUT_ADDRESS), BundleSaying("kept"));
    Open(WITHOUT_ADDRESS);
    EXPECT_THAT(played, ElementsAre("kept"));
}

}  // namespace
}  // namespace huevella
