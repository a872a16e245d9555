/*
 * Follows cross promotion from the download of the ad list to the reports of impressions and
 * clicks, over a loopback server. The manager keeps requests waiting until a list parses, and
 * writes that list to a cache file which also serves when a later answer is bad. The video
 * controller gets its ad from that list, shows it, and opens the store on a click.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/CrossPromotion/CrossPromotionAdManager.h"
#include "QuorvaneFoundation/CrossPromotion/QVNVideoAdController.h"
#include "QuorvaneFoundation/Network/RestClient.h"
#include "engine/async/MainThread.h"
#include "engine/io/Settings.h"
#include "engine/ui/UiText.h"
#include "platform/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace QuorvaneFoundation {
namespace {

using namespace testing;

constexpr const char* ADS = "/v1/cross-promotion/ads";
constexpr const char* REPORTS = "/v1/cross-promotion/data";

class CrossPromotionThreaded : public EngineTest {
protected:
    void SetUp() override {
        // The settings go in before the engine and the RestClient come up, so that both find the
        // server's address and the secret in place.
        Settings::Overlay({{"crossPromotion", {{"url", server.Url()}}},
                           {"QuorvaneAppSettings", {{"AndroidAppSecret", "open-sesame"}}}});
        EngineTest::SetUp();
        SceneObject::Create().Add<RestClient>();
        Application::OnOpenUrl().Add(owner,
                                     [this](const std::string& url) { opened.push_back(url); });
    }

    void Request() {
        manager.RequestAd({owner, [this](const QVNAd& ad) { answers.push_back(ad.id); }});
    }

    // Finished work can start more, as the list leads to the download of a video. Waiting once
    // could end in the gap between the two, so frames and waiting alternate for ten rounds.
    void Settle() {
        for (int round = 0; round < 10; ++round) {
            RunFrames();
            ASSERT_TRUE(RunUntil([] { return !OutstandingWork::Any(); }));
        }
    }

    QVNVideoAdController& ShowAd(const std::string& trackingUrl) {
        const nlohmann::json ad{{"id", 12},
                                {"title", "Other game"},
                                {"videoUrl", server.Url("/video")},
                                {"trackingUrl", trackingUrl},
                                {"ctaTexts", {"Try it"}}};
        server.Serve(ADS, nlohmann::json::array({ad}).dump());
        SceneObject& object = SceneObject::Create();
        auto& controller = object.Add<QVNVideoAdController>();
        // The player and the texts are attached before Settle runs the first frames, because the
        // controller fills them when its ad arrives.
        controller._videoPlayer = object.Add<platform::VideoPlayer>();
        controller._txtTitle = object.CreateChild().Add<UiText>();
        controller._txtCta = object.CreateChild().Add<UiText>();
        Settle();
        return controller;
    }

    LoopbackServer server;
    CrossPromotionAdManager& manager = CrossPromotionAdManager::Instance();
    const Path cache = folder / "cross_promotion_ads.json";
    Owner owner;
    std::vector<int> answers;
    std::vector<std::string> opened;
};

TEST_F(CrossPromotionThreaded, OneDownloadServesAllWhoStillWaitAndIsCachedAsItCame) {
    const std::string list = R"([ {"id": 7, "title": null, "unknown": 1} ])";
    server.Serve(ADS, list);
    // Kept in a variable because the same callback has to be named again to withdraw it. It sits
    // between two other requests, which must both still be answered.
    const CrossPromotionAdManager::AdCallback withdrawn(owner, [] { ADD_FAILURE(); });
    Request();
    manager.RequestAd(withdrawn);
    Request();
    manager.RemovePendingListener(withdrawn);
    Settle();
    // The list is there by now, so this request adds the third answer without a second download.
    Request();

    EXPECT_THAT(answers, ElementsAre(7, 7, 7));
    // The cache holds the text as served, with its spacing, the null title and the unknown field,
    // not a list written out anew.
    EXPECT_EQ(Files::ReadText(cache), list);
    ASSERT_EQ(server.Count(ADS), 1);
    EXPECT_THAT(server.Requests(ADS)[0].headers,
                IsSupersetOf({Pair("pn", "com.quorvane.huevella"), Pair("p", "1"),
                              Pair("secret", "open-sesame")}));
}

TEST_F(CrossPromotionThreaded, WithoutACacheEachRequestTriesAgainUntilTheListParses) {
    // In order: nothing, text that isn't JSON, an object instead of an array, an element that
    // isn't an object, an id of the wrong type, and an id too large for an int.
    for (const char* answer :
         {"", "<html>", R"({"id": 1})", "[1]", R"([{"id": "one"}])", R"([{"id": 1e300}])"}) {
        server.Serve(ADS, answer);
        Request();
        Settle();
        EXPECT_FALSE(Files::Exists(cache)) << answer;
    }
    EXPECT_THAT(answers, IsEmpty());

    server.Serve(ADS, R"([{"id": 7}])");
    Request();
    Settle();
    // Seven is the number of answers here, not the id: the six requests that failed above were
    // still waiting and are served along with the last one.
    EXPECT_THAT(answers, SizeIs(7));
}

TEST_F(CrossPromotionThreaded, BadAnswerLeavesTheCacheWhichServesThoseWhoWaitedAndLaterOnes) {
    const std::string cached = R"([{"id": 3}])";
    ASSERT_TRUE(Files::Write(cache, AsBytes(cached)));
    server.Serve(ADS, "[{");
    Request();
    Settle();
    // The download fails, but the request that waited for it is answered from the cache file.
    EXPECT_THAT(answers, ElementsAre(3));

    Request();
    // There is no Settle in between, so the answer has to come during the request itself.
    EXPECT_THAT(answers, ElementsAre(3, 3));
    EXPECT_EQ(Files::ReadText(cache), cached);
}

TEST_F(CrossPromotionThreaded, ImpressionIsReportedOnceAndAClickOpensTheStoreWithItsContext) {
    auto& controller = ShowAd("market://details?id=other");
    EXPECT_EQ(controller._txtTitle->Text(), "Other game");
    EXPECT_EQ(controller._txtCta->Text(), "Try it");
    EXPECT_EQ(server.Count("/video"), 1);
    // Turning the controller off and on must not count as another impression. The two reports
    // expected below are one impression and one click.
    controller.SetEnabled(false);
    controller.SetEnabled(true);
    controller.OnCtaClick();
    Settle();

    // The context is the ad's id, the app's package and the placement, joined by ";" written as
    // %3b. It follows an "&" because the address already has a query.
    EXPECT_THAT(
        opened,
        ElementsAre("market://details?id=other&adgroup=12%3bcom.quorvane.huevella%3bdefault"));
    const auto reports = server.Requests(REPORTS);
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0].method, "POST");
    EXPECT_EQ(reports[0].Header("Content-Type"), "application/json");
    // MatchesRegex has to match the whole body, so the order of the fields is checked too, and an
    // extra field would fail.
    EXPECT_THAT(
        reports[0].body,
        MatchesRegex(R"(\{"adId":12,"type":"impression","advertisingId":".+","osVersion":".+",)"
                     R"("appVersion":".+","deviceModel":".+","placement":"default"\})"));
    EXPECT_THAT(reports[1].body, HasSubstr(R"("type":"click")"));
}

TEST_F(CrossPromotionThreaded, ClickDoesNotOpenAFile) {
    ShowAd("file:///bin/sh?").OnCtaClick();
    Settle();
    EXPECT_THAT(opened, IsEmpty());
    // A click that opens the store leaves two reports; here there is just one.
    EXPECT_EQ(server.Count(REPORTS), 1);
}

}  // namespace
}  // namespace QuorvaneFoundation
