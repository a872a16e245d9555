/*
 * Runs the game against a real local service with a relay in between that spoils the answers for
 * chosen paths. The parameterised tests go through five kinds of mishap and expect the game to
 * fall back on its built-in content, stay usable, and keep no spoiled files. The two tests at the
 * end use redirects instead: plain files are followed to their new place, while requests that
 * carry secrets are not. In each test the paths are spoiled before the launch, because the game
 * sends its first requests while it starts.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/CrossPromotion/CrossPromotionAdManager.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "app/AdIdService.h"
#include "app/CrossPromotionService.h"
#include "content/service/ContentService.h"
#include "data/store/DataManager.h"
#include "driver/FaultyRelay.h"
#include "driver/HomeTest.h"
#include "engine/async/MainThread.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/UiImage.h"

namespace huevella {
namespace {

/// The game with its shipped pictures built in, and a service with other ones behind a relay.
/// Requests that do not depend on each other are spoiled in the same run.
class FaultyServiceThreaded : public HomeTest, public testing::WithParamInterface<Mishap> {
protected:
    static constexpr const char* VIEW_URLS = "/v4/games/cn/view-urls";
    static constexpr const char* CATALOGUE = "/catalogue.bin";
    static constexpr const char* THUMBNAILS = "/thumbnails/";
    static constexpr const char* BUNDLES = "/levels/";
    static constexpr const char* AD_IDS = "/v1/ad-ids";
    static constexpr const char* PROMOTIONS = "/v1/cross-promotion/ads";
    static constexpr const char* REPORTS = "/v1/cross-promotion/data";
    static constexpr const char* CLIP = "/promotion/clip.mp4";
    /// A free picture that only the service has.
    static constexpr int SERVED = 202;

    // Takes the mishap as an argument instead of asking GetParam, so that tests without a
    // parameter can use it as well.
    void LaunchSpoiling(std::initializer_list<const char*> paths, Mishap mishap) {
        ServeAdIds(service);
        ServeCrossPromotion(service);
        // Done ahead of the launch below; otherwise an early request could slip through unspoiled.
        for (const char* path : paths) relay.Spoil(path, mishap);

        settings["service"] = {{"url", relay.Address()}, {"secret", service.Secret()}};
        settings["crossPromotion"]["url"] = relay.Address();
        settings["QuorvaneAppSettings"]["runtimeUrlAndroid"] = relay.Address() + AD_IDS;
        settings["remoteConfig"]["enable_first_picture_before_home"] = false;
        Launch();
    }

    /// Waits for the mishap. Frames must go on while the game waits for a stalled answer.
    void AwaitMishapAt(const char* path) {
        // Counts spoiled answers at the relay, so a path that the game never asks for makes the
        // wait fail instead of passing unnoticed.
        driver->Await(path, [&] { return relay.SpoiledCount(path) > 0; });
        driver->RunFrames(2);
        // A stalled request is the one kind that remains open. That it is still waiting after two
        // more frames shows that the game did not block on it.
        if (GetParam() == Mishap::Stall) {
            EXPECT_GT(relay.WaitingCount(), 0) << path;
        }
    }

    void AwaitAllRequestsToEnd() {
        driver->Await("the requests to end", [] { return !OutstandingWork::Any(); });
    }

    void TurnToThePromotion() {
        // The promotion sits on the last page, whose index is one below the page count.
        auto& pager = Scenes::FindObject("BannerPages")->Get<ScrollSnap>();
        while (pager.CurrentPage() < pager.PageCount() - 1) pager.NextPage();
        Do({"wait:0.5"});
    }

    static bool ShowsVideo() {
        // The object alone is not enough: it has to carry a picture, as it can be there without
        // one when the clip fails.
        const SceneObject* video = Scenes::FindObject("Video");
        return video && video->Get<UiImage>().sprite;
    }

    static bool HasBuiltInCatalogue() {
        const DataManager& store = DataManager::Instance();
        // One picture exists in the built-in catalogue and the other only at the service, so the
        // pair tells which catalogue is loaded.
        return store.GetCloudPictureById(FREE) && !store.GetCloudPictureById(SERVED);
    }

    static std::string BannerId() {
        return QuorvaneFoundation::QuorvaneAppSettingsLoader::AppSettings().AdmobBannerAdUnitId();
    }

    // Declared before the relay, which needs its address. Members are destroyed in reverse order,
    // so the relay goes first and never outlives the service behind it.
    ContentService service{content.WriteTo(folder / "served")};
    FaultyRelay relay{service.Address()};
};

TEST_P(FaultyServiceThreaded, WithoutViewUrlsAdIdsOrPromotionsWhatIsBuiltInIsUsed) {
    LaunchSpoiling({VIEW_URLS, AD_IDS, PROMOTIONS}, GetParam());
    AwaitMishapAt(VIEW_URLS);
    Do({"home"});
    EXPECT_TRUE(HasBuiltInCatalogue());
    EXPECT_GT(relay.SpoiledCount(AD_IDS), 0);
    EXPECT_EQ(BannerId(), "built-in/banner");
    EXPECT_EQ(QuorvaneFoundation::QVNData::RuntimeDynamicIDs(), "");

    TurnToThePromotion();
    EXPECT_GT(relay.SpoiledCount(PROMOTIONS), 0);
    // Without this wait, a promotion that arrives late could still appear after the check.
    AwaitAllRequestsToEnd();
    EXPECT_FALSE(Shows("Promotion"));
    // A spoiled answer must not be cached, or it would come back on the next start.
    EXPECT_FALSE(Files::Exists(QuorvaneFoundation::CrossPromotionAdManager::CacheFilePath()));
}

TEST_P(FaultyServiceThreaded, WithoutCatalogueClipOrReportsThePromotionStillTakesATap) {
    LaunchSpoiling({CATALOGUE, CLIP, REPORTS}, GetParam());
    AwaitMishapAt(CATALOGUE);
    Do({"home"});
    EXPECT_TRUE(HasBuiltInCatalogue());

    TurnToThePromotion();
    AwaitMishapAt(CLIP);
    AwaitMishapAt(REPORTS);
    Do({"tap:PromotionAction"});
    // The click is logged even though the reports are spoiled, so the tap does not depend on a
    // report getting through.
    driver->Await("the click", [&] { return log.Contains(R"(reported "click")"); });

    // A stalled clip would be given up only after half a minute.
    if (GetParam() == Mishap::Stall) relay.Recover();
    driver->Await("the video to fail", [&] { return log.Contains("Cannot play the video"); });
    EXPECT_FALSE(ShowsVideo());
    EXPECT_TRUE(driver->CanTap("LibraryTab"));
}

TEST_P(FaultyServiceThreaded, WithoutThumbnailsOrBundlesHomeStaysAndALaterTryPlays) {
    LaunchSpoiling({THUMBNAILS, BUNDLES}, GetParam());
    Do({"home"});
    AwaitMishapAt(THUMBNAILS);
    TapPicture(FREE);
    AwaitMishapAt(BUNDLES);
    driver->Await("the overlay to go", [] { return !Shows("LoadingPanel"); });
    EXPECT_EQ(Scenes::ActiveName(), "Home");
    EXPECT_TRUE(Shows("Spinner"));
    EXPECT_FALSE(DataManager::IsOriginalBinaryDataPictureExists(SERVED));
    // No file may be left under the bundle's name, as a later try could take it for a complete
    // one.
    EXPECT_FALSE(Files::Exists(folder / fmt::format("level_{}.assetbundle", FREE)));

    relay.Recover();
    // Opens the category again after the service has recovered, so that the served picture can be
    // found and tapped.
    Do({fmt::format("category:{}", CATEGORY)});
    TapPicture(SERVED);
    AwaitPicture(SERVED);
}

std::string MishapName(const testing::TestParamInfo<Mishap>& row) {
    constexpr const char* NAMES[] = {"Stall", "Reset", "Garbage", "Error", "RedirectLoop"};
    // The mishap's number is the index, so the names must keep the order of the enum. The five
    // values listed below have to be 0 to 4.
    return NAMES[static_cast<int>(row.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, FaultyServiceThreaded,
                         testing::Values(Mishap::Stall, Mishap::Reset, Mishap::Garbage,
                                         Mishap::Error, Mishap::RedirectLoop),
                         MishapName);

using MovedServiceThreaded = FaultyServiceThreaded;

// A TEST_F has no parameter, so helpers that call GetParam, such as AwaitMishapAt, must not be
// used in this suite.
TEST_F(MovedServiceThreaded, FilesAreFetchedFromWhereTheyHaveMoved) {
    LaunchSpoiling({CATALOGUE, THUMBNAILS, BUNDLES, AD_IDS, CLIP}, Mishap::Moved);
    Do({"home"});
    EXPECT_EQ(BannerId(), "downloaded/banner");
    TurnToThePromotion();
    driver->Await("the video", ShowsVideo);
    TapPicture(SERVED);
    AwaitPicture(SERVED);
}

TEST_F(MovedServiceThreaded, SecretsDoNotFollowToAnotherHost) {
    LaunchSpoiling({VIEW_URLS, PROMOTIONS}, Mishap::Moved);
    Do({"home"});
    TurnToThePromotion();
    AwaitAllRequestsToEnd();
    EXPECT_TRUE(HasBuiltInCatalogue());
    // Shows that the promotions were asked for and redirected. Without it, the missing promotion
    // below could just mean that no request was made.
    EXPECT_GT(relay.SpoiledCount(PROMOTIONS), 0);
    EXPECT_FALSE(Shows("Promotion"));
}

}  // namespace
}  // namespace huevella
