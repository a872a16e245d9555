/*
 * Checks what a launch leaves behind: which catalogue is in use, whether progress is kept, and
 * which shipped thumbnails are unpacked. A catalogue can come from the service, from the local
 * copy of an earlier launch or from the built-in file, in that order of preference. Each source is
 * given a different picture id, so the id found afterwards names the source. Many tests launch
 * more than once, because files and preferences carry over from one launch to the next.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/DataTest.h"
#include "data/formats/BuiltInFiles.h"
#include "data/formats/CatalogueFile.h"
#include "data/formats/ProgressFile.h"
#include "data/service/APIRestClient.h"
#include "data/state/GamePlayerPrefs.h"
#include "engine/io/Settings.h"

namespace huevella {
namespace {

using namespace testing;

constexpr int BUILT_IN_PICTURE = 1;
constexpr int SERVED_PICTURE = 2;

class ThreadedStartup : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The built-in catalogue holds picture 1 and the version "shipped". It must be in place
        // before a launch, since some tests rely on it as the last resort.
        WriteFile(builtIn / BUILT_IN_CATALOGUE_FILE,
                  EncodeBuiltInCatalogue({CatalogueOf({BUILT_IN_PICTURE}), "shipped"}));
    }

    /// Which catalogue the store holds. It must have written the same one.
    int OnlyPicture() {
        // A missing or unreadable file throws here and fails the test. The id comes from the file,
        // and the store is then asked for the same one.
        const auto stored =
            DecodeCatalogue(Files::Read(folder / "CloudMainStorageData.bin").value());
        const int id = stored.value().pictures.at(0).id;
        EXPECT_TRUE(store.GetCloudPictureById(id));
        return id;
    }

    Path Thumbnail(int id) { return folder / fmt::format("pictures/current/{}.png", id); }
    Path ProgressFile() { return folder / "GameStorageData.bin"; }
};

TEST_F(ThreadedStartup, TakesTheServicesCatalogueAndShowsItsTokenOnlyToTheService) {
    LaunchWith(CatalogueOf({SERVED_PICTURE}));

    EXPECT_EQ(OnlyPicture(), SERVED_PICTURE);
    // The address a catalogue was downloaded from doubles as its version.
    EXPECT_EQ(GamePlayerPrefs::CurrentDataVersion(), server.Url(CATALOGUE_PATH));
    EXPECT_THAT(
        server.Requests(VIEW_URLS).at(0).headers,
        IsSupersetOf({Pair("pn", "com.quorvane.huevella"), Pair("p", "1"),
                      Pair("Content-Type", "application/json"), Pair("secret", "open-sesame")}));
    EXPECT_EQ(server.Requests(VIEW_URLS).at(0).Header("v"), Application::Version());
    // The catalogue itself is fetched without the token, even though the request for its address
    // carried it.
    EXPECT_FALSE(server.Requests(CATALOGUE_PATH).at(0).Header("secret"));
}

TEST_F(ThreadedStartup, TokenIsNotSentInTheClearToAnotherMachine) {
    // The request is built from the address in the settings at the time of the call, so each
    // overlay takes effect on the next line without a launch.
    Settings::Overlay({{"service", {{"url", "http://pictures.example"}}}});
    EXPECT_THAT(APIRestClient::CreateRequest("/").headers, Not(Contains(testing::Key("secret"))));
    Settings::Overlay({{"service", {{"url", "https://pictures.example"}}}});
    EXPECT_THAT(APIRestClient::CreateRequest("/").headers, Contains(testing::Key("secret")));
}

TEST_F(ThreadedStartup, FirstLaunchOfflineTakesTheBuiltInCatalogue) {
    // The service does have a catalogue on offer, so finding picture 1 shows that it was not used.
    Publish(CatalogueOf({SERVED_PICTURE}));
    Application::SetNetworkReachable(false);
    Launch();
    EXPECT_EQ(OnlyPicture(), BUILT_IN_PICTURE);
    EXPECT_EQ(GamePlayerPrefs::CurrentDataVersion(), "shipped");
}

TEST_F(ThreadedStartup, FailedDownloadWithNoStoredAddressTakesTheBuiltInCatalogue) {
    // Without the address, nothing says that the file was ever taken whole.
    WriteFile(folder / "CloudMainStorageData.bin", EncodeCatalogue(CatalogueOf({3})));
    Publish(CatalogueOf({SERVED_PICTURE}));
    // Replaces only the download by a failure. The catalogue's address is still handed out as
    // before.
    server.Serve(CATALOGUE_PATH, "", 503);
    Launch();
    EXPECT_EQ(OnlyPicture(), BUILT_IN_PICTURE);
    EXPECT_EQ(GamePlayerPrefs::CurrentDataVersion(), "shipped");
}

TEST_F(ThreadedStartup, EveryFailureOfTheServiceLeavesTheLocalCopyInUse) {
    const Bytes other = EncodeCatalogue(CatalogueOf({3}));
    // A sound catalogue on disk, so the row with the file address fails only if that kind of
    // address is refused. If it were followed, picture 3 would appear.
    WriteFile(folder / "other.bin", other);
    // The first five rows spoil the answer that names the catalogue's address. The other four
    // spoil the download: a sound body with an error status, an empty body, the first half of a
    // catalogue, and a well-formed one without pictures.
    const struct {
        const char* path;
        std::string body;
        int status = 200;
    } failures[] = {
        {VIEW_URLS, "", 500},
        {VIEW_URLS, "<html>"},
        {VIEW_URLS, R"({"url": ""})"},
        {VIEW_URLS, R"({"url": 5})"},
        {VIEW_URLS, R"({"url": "file://)" + (folder / "other.bin").string() + R"("})"},
        {CATALOGUE_PATH, std::string(AsText(other)), 404},
        {CATALOGUE_PATH, ""},
        {CATALOGUE_PATH, std::string(AsText(other).substr(0, other.size() / 2))},
        {CATALOGUE_PATH, std::string(AsText(EncodeCatalogue({})))},
    };
    // This launch succeeds and stores the local copy with picture 2 that all the failures must
    // leave in use.
    LaunchWith(CatalogueOf({SERVED_PICTURE}));
    for (const auto& failure : failures) {
        // Restores good answers before one of them is spoilt, so that no failure carries over from
        // the row before. Offering picture 3 makes a wrongly accepted catalogue visible.
        Publish(CatalogueOf({3}));
        server.Serve(failure.path, failure.body, failure.status);
        Launch();
        // The difference of the two addresses is the row's index, counted from zero.
        EXPECT_EQ(OnlyPicture(), SERVED_PICTURE) << "failure " << &failure - failures;
    }
}

TEST_F(ThreadedStartup, FallbackCataloguesFetchTheirFilesFromTheService) {
    CloudGameData shipped = CatalogueOf({BUILT_IN_PICTURE});
    // The shipped catalogue names no place for its files, while the other one below names an
    // address that is not the test server's. In both cases the thumbnails must come from the
    // service once the catalogue is only a fallback.
    shipped.prefixURL.reset();
    WriteFile(builtIn / BUILT_IN_CATALOGUE_FILE, EncodeBuiltInCatalogue({shipped, "shipped"}));
    CloudGameData moved = CatalogueOf({SERVED_PICTURE});
    moved.prefixURL = "http://127.0.0.1:9/";
    const auto fetchThumbnail = [&](int id) {
        // The width equals the id, so the stored file shows which picture was fetched.
        server.Serve(fmt::format("/thumbnail{}", id), PngOfWidth(id));
        // The answer itself is ignored, as the downloaded file is what gets compared.
        store.GetCurrentPictureTextureById(id, {owner, [](PictureKey, auto) {}}, DataRegion::Main);
        Settle();
        return Files::Read(Thumbnail(id));
    };

    server.Serve(VIEW_URLS, "", 500);
    Launch();
    EXPECT_EQ(OnlyPicture(), BUILT_IN_PICTURE);
    EXPECT_EQ(fetchThumbnail(BUILT_IN_PICTURE), PngOfWidth(BUILT_IN_PICTURE));

    // This launch goes well and stores the catalogue with the foreign address. The next one fails
    // again, so that the catalogue is read back from the local copy.
    LaunchWith(moved);
    server.Serve(VIEW_URLS, "", 500);
    Launch();
    EXPECT_EQ(OnlyPicture(), SERVED_PICTURE);
    EXPECT_EQ(fetchThumbnail(SERVED_PICTURE), PngOfWidth(SERVED_PICTURE));
}

TEST_F(ThreadedStartup, LostOrDamagedLocalCopyFallsBackToTheBuiltInOne) {
    const Path local = folder / "CloudMainStorageData.bin";
    for (const bool isLost : {true, false}) {
        LaunchWith(CatalogueOf({SERVED_PICTURE}));
        // The conditional is used for its effect only: one round removes the file, the other
        // overwrites it. The launch above puts a good copy back for each round.
        isLost ? std::filesystem::remove(local) : Files::Write(local, AsBytes("not a catalogue"));
        server.Serve(CATALOGUE_PATH, "", 503);
        Launch();
        EXPECT_EQ(OnlyPicture(), BUILT_IN_PICTURE);
    }
}

TEST_F(ThreadedStartup, WithNoCatalogueAtAllEachListenerIsStillCalledOnce) {
    struct Listener : Owner {
        void OnLoaded() {
            ++calls;
            // The listener withdraws while it is being called, so the store has to bear a change
            // to its listeners at that moment. The second one must still get its call.
            DataManager::Instance().UnregisterLoadDataListener({*this, &Listener::OnLoaded});
        }
        int calls = 0;
    } first, second;
    // The first listener is registered twice and must still be called only once.
    for (Listener* listener : {&first, &first, &second}) {
        store.RegisterLoadDataListener({*listener, &Listener::OnLoaded});
    }
    // Nothing has been published or stored either, so this takes away the last source.
    Files::Remove(builtIn / BUILT_IN_CATALOGUE_FILE);

    Launch();

    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_THAT(store.LibraryCloudCategories(), IsEmpty());
}

TEST_F(ThreadedStartup, ProgressSurvivesARestartToTheTick) {
    // In this notation the sign counts westwards, so the zone is five and a half hours ahead of
    // UTC. Times written in local time and read as UTC, or the reverse, would come back shifted
    // and fail the comparison below.
    setenv("TZ", "IST-5:30", 1);
    LaunchWith(CatalogueOf({1, 2, 3}));
    // The newest comes first in each set, so 3 and then 2 must be read back as 2, 3.
    for (const int id : {3, 1, 2}) {
        const auto picture = store.GetSLPictureDataById(id);
        picture->SetIsModified(true);
        picture->SetIsCompleted(id == 1);
        id == 1 ? store.AddPictureToCompleted(picture) : store.AddPictureToInprogress(picture);
    }
    store.GetPictureDataById(99)->isModified = true;
    const PictureData saved = *store.GetPictureDataById(2);
    store.SaveGameStorage();
    // Changed after saving, so the launch must bring the old version back. Without this, a launch
    // that read nothing from the file could pass.
    store.GetPictureDataById(2)->version = 5;

    Launch();

    EXPECT_EQ(*store.GetPictureDataById(2), saved);
    EXPECT_TRUE(store.GetPictureDataById(99)->isModified) << "kept, though in no catalogue";
    ASSERT_EQ(store.InprogressPictureIndexedSet().Count(), 2);
    EXPECT_EQ(store.InprogressPictureIndexedSet()[0]->Id(), 2);
    EXPECT_EQ(store.CompletedPictureIndexedSet()[0]->Id(), 1);
}

TEST_F(ThreadedStartup, UnreadableProgressIsSetAsideNotOverwritten) {
    // The second round shows that setting a file aside does not overwrite the one set aside
    // before.
    for (const char* damage : {"first damage", "second damage"}) {
        WriteFile(ProgressFile(), AsBytes(damage));
        Launch();
        // The launch has also put a readable file in the old place.
        EXPECT_TRUE(DecodeProgress(Files::Read(ProgressFile()).value()));
    }
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(folder.Get())) {
        // The names of the files set aside don't matter here, only their contents. Entries that
        // can't be read as text count as empty.
        contents.push_back(Files::ReadText(file).value_or(""));
    }
    EXPECT_THAT(contents, IsSupersetOf({"first damage", "second damage"}));
}

TEST_F(ThreadedStartup, SavingBeforeTheLoadWritesNothing) {
    WriteFile(ProgressFile(), AsBytes("precious"));
    // This gives the store a record in memory before it has loaded anything. Saving that now would
    // replace the player's real progress.
    store.GetPictureDataById(1);
    store.SaveGameStorage();
    store.SaveCloudStorage();
    EXPECT_EQ(Files::ReadText(ProgressFile()), "precious");
    EXPECT_FALSE(Files::Exists(folder / "CloudMainStorageData.bin"));
}

TEST_F(ThreadedStartup, ThumbnailsAreExtractedOnceAndOnlyWhereTheyAreMissing) {
    ShipThumbnails({1, 2}, "first");
    Launch();
    EXPECT_EQ(Files::Read(Thumbnail(2)), PngOfWidth(2));

    // The marker is still "first", so the next launch unpacks nothing and the removed file stays
    // away.
    Files::Remove(Thumbnail(2));
    Launch();
    EXPECT_FALSE(Files::Exists(Thumbnail(2)));

    // After the new marker each picture shows a different case: 1 has a file, which must keep its
    // width of 50, 2 has none and gets one, and 3 has only a progress record.
    WriteFile(Thumbnail(1), PngOfWidth(50));
    // Asking for the record is enough to create it. It has to be saved, or the next launch would
    // not know of it.
    store.GetPictureDataById(3);
    store.SaveGameStorage();
    ShipThumbnails({1, 2, 3}, "update");
    Launch();
    EXPECT_EQ(Files::Read(Thumbnail(1)), PngOfWidth(50));
    EXPECT_EQ(Files::Read(Thumbnail(2)), PngOfWidth(2));
    EXPECT_FALSE(Files::Exists(Thumbnail(3))) << "it has progress";
}

TEST_F(ThreadedStartup, MissingBlobIsTriedAgainAndSegmentsOutsideItAreSkipped) {
    constexpr auto HUGE_NUMBER = std::numeric_limits<std::int64_t>::max();
    // The last two numbers are the start and the length within the blob, here four bytes long.
    // Picture 1 starts before it, 2 would end at 5, the sum for 3 overflows 64 bits, and 4 has a
    // negative length. Only 5 fits, with bytes 2 and 3.
    const CachedPictureBinarySegments list{{{1, 0, -1, 2},
                                            {2, 0, 3, 2},
                                            {3, 0, HUGE_NUMBER, HUGE_NUMBER},
                                            {4, 0, 2, -1},
                                            {5, 0, 2, 2}},
                                           "marker"};
    WriteFile(builtIn / BUILT_IN_SEGMENTS_FILE, EncodeSegmentList(list));
    // The list is there but the blob is not. This launch must not count as done, or the next one
    // would skip the unpacking although the marker is the same.
    Launch();

    WriteFile(builtIn / BUILT_IN_THUMBNAILS_FILE, AsBytes("abcd"));
    Launch();
    for (const int id : {1, 2, 3, 4}) EXPECT_FALSE(Files::Exists(Thumbnail(id))) << id;
    EXPECT_EQ(Files::ReadText(Thumbnail(5)), "cd");
}

}  // namespace
}  // namespace huevella
