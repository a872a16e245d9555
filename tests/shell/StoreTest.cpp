/*
 * Checks version comparison, the review dialog with its fallback to the store page, and the update
 * flow at startup. Settings overlays make the store or remote config behave as a case needs, and
 * the results are read from the log, the opened pages and the quit request. Overlays must be in
 * place before the service under test is started.
 */
#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"
#include "services/config/RemoteConfigManager.h"
#include "shell/store/DottedVersion.h"
#include "shell/store/InAppReviewService.h"
#include "shell/store/InAppUpdateController.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

TEST(DottedVersion, ComparesNumberByNumberAndTakesNonsenseForNoUpdate) {
    // As numbers 2 is less than 10, though as text "1.10.0" would sort before "1.2.0".
    EXPECT_TRUE(IsOlderVersion("1.2.0", "1.10.0"));
    EXPECT_TRUE(IsOlderVersion("1.2", "1.2.1"));
    // The first four are equal or older, as missing numbers count as zero. The others are not
    // valid versions, 99999999999 because it is beyond a 32-bit number, and must not prompt an
    // update.
    for (const char* other :
         {"1.2.0", "1.2", "1.2.0.0", "1.1.9", "", "2.", "2..0", "2.0-beta", "-3", "99999999999"}) {
        EXPECT_FALSE(IsOlderVersion("1.2", other)) << other;
    }
    EXPECT_FALSE(IsOlderVersion("one", "2.0"));
}

using StoreReview = EngineTest;

TEST_F(StoreReview, EachPreparationGivesOneDialogAndAllElseLeadsToTheStorePage) {
    std::vector<std::string> pages;
    Application::OnOpenUrl().Add(log, [&](const std::string& url) { pages.push_back(url); });
    InAppReviewService& service = InAppReviewService::Instance();
    const auto review = [&] {
        service.StartReview();
        RunSeconds(1);
    };

    service.Initialize();
    review();
    EXPECT_TRUE(pages.empty());
    // The first review used up the preparation, so this one opens the store page.
    review();
    EXPECT_EQ(pages, std::vector{"market://details?id=" + Application::Id()});

    // The request fails in the first round and the launch in the second. Each adds one page to the
    // first, which makes three, and the dialog count stays at one.
    for (const bool atRequest : {true, false}) {
        Settings::Overlay(
            {{"store", {{"reviewRequestFails", atRequest}, {"reviewLaunchFails", !atRequest}}}});
        service.Initialize();
        review();
    }
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(log.Count("review dialog shown"), 1);
}

// How a run shows its end: one call of _onAppNotUpdated, a request to quit, or an error in the
// log.
enum class Outcome { NoUpdate, Updated, Error };

struct UpdateCase {
    /// Null: Firebase never comes up.
    const char* latestVersion;
    // A JSON object that is laid over the "store" settings.
    const char* storeSettings;
    bool storeIsAsked;
    Outcome outcome;
};

class StoreUpdateThreaded : public EngineTest, public testing::WithParamInterface<UpdateCase> {};

TEST_P(StoreUpdateThreaded, WaitsForTheCheckAndEndsInOneOutcome) {
    const UpdateCase& given = GetParam();
    Settings::Overlay({{"store", nlohmann::json::parse(given.storeSettings)}});
    // Without a version neither Firebase nor remote config is started, and the controller still
    // has to stop loading within the 60 s below.
    if (given.latestVersion) {
        Settings::Overlay({{"remoteConfig", {{"qvn_latest_version", given.latestVersion}}}});
        QuorvaneFoundation::FirebaseManager::Instance().Initialize(false);
        RemoteConfigManager::InitializeRemoteConfig();
    }
    auto& update = SceneObject::Create().Add<InAppUpdateController>();
    int notUpdated = 0;
    update._onAppNotUpdated.Add(update, [&] { ++notUpdated; });
    update.StartUpdate();
    EXPECT_TRUE(update.Loading());
    ASSERT_TRUE(RunUntil([&] { return !update.Loading(); }, 60));
    // A second more lets a repeated callback or a late quit show up in the checks.
    RunSeconds(1);

    EXPECT_EQ(log.Contains("asked for an update"), given.storeIsAsked);
    EXPECT_EQ(notUpdated, given.outcome == Outcome::NoUpdate ? 1 : 0);
    EXPECT_EQ(Application::IsQuitRequested(), given.outcome == Outcome::Updated);
    EXPECT_EQ(log.Contains("There's an error while self update app"),
              given.outcome == Outcome::Error);
}

constexpr const char* AVAILABLE = R"({"updateAvailable": true})";
// In the last three rows the store has an update, but the configured version is old, unreadable or
// absent, so the store must not be asked.
constexpr UpdateCase UPDATE_CASES[] = {
    {"999.0", AVAILABLE, true, Outcome::Updated},
    {"999.0", "{}", true, Outcome::NoUpdate},
    {"999.0", R"({"updateAvailable": true, "updateCheckFails": true})", true, Outcome::NoUpdate},
    {"999.0", R"({"updateAvailable": true, "updateFails": true})", true, Outcome::Error},
    {"0.0.1", AVAILABLE, false, Outcome::NoUpdate},
    {"soon", AVAILABLE, false, Outcome::NoUpdate},
    {nullptr, AVAILABLE, false, Outcome::NoUpdate},
};
// The rows are numbered from 0 in the test names, so a name ending in /3 is the update that fails.
INSTANTIATE_TEST_SUITE_P(, StoreUpdateThreaded, testing::ValuesIn(UPDATE_CASES));

}  // namespace
}  // namespace huevella
