/*
 * Follows native ads from the network's answer to the page that shows them. The scripted network
 * only keeps the callbacks of the loads, and Answer ends the oldest with an ad or a failure. The
 * ad goes to a waiting page, which picks one of four layouts for what it brings. Shown finds that
 * layout, so that the tests can look at its texts, images and visible parts.
 */
#include <deque>

#include <gmock/gmock.h>

#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "app/scenes/home/AdPages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/ads/NativeAds.h"
#include "services/native/CellNativeAdsUIController.h"
#include "support/DrawingTest.h"

namespace huevella {
namespace {

using namespace platform;
using namespace testing;

struct ScriptedAd : NativeAd {
    const NativeAdAssets& Assets() const override { return assets; }
    // An object has to carry its BoxCollider by the time it is registered. The parts are kept in
    // order of registration.
    void Register(NativeAdPart part, const std::vector<Handle<SceneObject>>& objects) override {
        parts.push_back(part);
        for (const auto& object : objects) EXPECT_TRUE(object->Find<BoxCollider>());
    }
    void Destroy() override {}

    NativeAdAssets assets;
    std::vector<NativeAdPart> parts;
};

struct ScriptedNetwork : NativeAds {
    void Load(const std::string&, Callback<std::shared_ptr<NativeAd>> done) override {
        loads.push_back(std::move(done));
    }
    std::deque<Callback<std::shared_ptr<NativeAd>>> loads;
};

std::shared_ptr<Texture> Blank(int width, int height) {
    return std::make_shared<Texture>(Bitmap(width, height));
}

class NativeAdsThreaded : public DrawingTest {
protected:
    /// A page of the top banner that has asked for its ad.
    CellNativeAdsUIController& AddPage() {
        UiRect& area = Canvas::Create("Page").Area().CreateChild().AlongTop(384);
        Wire([&] { BuildNativeAd(area, area.CreateChild("Placeholder").Object()); });
        RunFrames();
        return area.Object().Get<CellNativeAdsUIController>();
    }

    /// Ends the oldest load; without assets it fails.
    std::shared_ptr<ScriptedAd> Answer(std::optional<NativeAdAssets> assets) {
        const auto ad = assets ? std::make_shared<ScriptedAd>() : nullptr;
        if (ad) ad->assets = *assets;
        // The callback runs on a thread of its own, and join makes sure that it is done before the
        // load is dropped. The frame below lets the main thread take up the answer. Without an
        // open load, at(0) throws.
        std::thread(network.loads.at(0), ad).join();
        network.loads.pop_front();
        RunFrames();
        return ad;
    }

    /// The one layout that shows, if any.
    static Handle<NativeAdsRendererUI> Shown(const CellNativeAdsUIController& page) {
        std::vector layouts{page.option1, page.option2, page.option3, page.option4};
        std::erase_if(layouts, [](const auto& layout) { return !layout->Object().IsActive(); });
        // Either the loading object shows and no layout does, or exactly one layout shows.
        EXPECT_EQ(layouts.size(), page.loadingObj->IsActive() ? 0u : 1u);
        return layouts.empty() ? nullptr : layouts[0];
    }

    // Created with the fixture, before SetUp, so that the pages' loads go to this network.
    ScriptedNetwork& network = NativeAds::Install<ScriptedNetwork>();
};

// The longer side comes down to 128 and the other keeps the ratio, rounded down but at least 1:
// 100 by 300 gives 100 * 128 / 300 = 42, and 1000 by 2 would otherwise give 0.
TEST(NativeAdImages, ShrinkToTheLimitButNeverToNothing) {
    const std::pair<Vec2i, Vec2i> cases[] = {{{256, 128}, {128, 64}},
                                             {{100, 300}, {42, 128}},
                                             {{128, 128}, {128, 128}},
                                             {{20, 10}, {20, 10}},
                                             {{1000, 2}, {128, 1}}};
    for (const auto& [size, shrunk] : cases) {
        EXPECT_EQ(NativeAdsController::ShrunkSize(size), shrunk);
    }
}

TEST_F(NativeAdsThreaded, LayoutSuitsTheAdsImages) {
    const auto image = Blank(8, 8);
    // The flag matters only when the ad brings both an icon and an image: it then picks option1
    // over option3. The layout is a pointer to member because each case has a page of its own.
    const struct {
        NativeAdAssets assets;
        bool isPrioritizeIcon;
        Handle<NativeAdsRendererUI> CellNativeAdsUIController::*layout;
    } cases[] = {
        {{.icon = image}, false, &CellNativeAdsUIController::option1},
        {{.images = {image}}, true, &CellNativeAdsUIController::option2},
        {{.icon = image, .images = {image}}, false, &CellNativeAdsUIController::option3},
        {{.icon = image, .images = {image}}, true, &CellNativeAdsUIController::option1},
        {{}, false, &CellNativeAdsUIController::option4},
    };
    for (const auto& [assets, isPrioritizeIcon, layout] : cases) {
        auto& page = AddPage();
        page.isPrioritizeIcon = isPrioritizeIcon;
        EXPECT_FALSE(Shown(page));
        Answer(assets);
        EXPECT_EQ(Shown(page), page.*layout);
    }
}

TEST_F(NativeAdsThreaded, ShowsWhatTheAdHasShrunkAndCutAndHidesTheRest) {
    Bitmap icon(256, 128, {255, 0, 0, 255});
    // Blue fills the first 64 rows and red the rest, so the corners of the halved icon show that
    // it was not flipped.
    std::fill_n(icon.pixels.begin(), 256 * 64, Pixel{0, 0, 255, 255});
    std::string body;
    // Two bytes each in UTF-8, so 300 bytes; the cut at 200 leaves 100 whole letters.
    for (int i = 0; i < 150; ++i) body += "ä";

    auto& page = AddPage();
    const auto ad = Answer(NativeAdAssets{.icon = std::make_shared<Texture>(icon),
                                          .bodyText = body,
                                          .callToAction = "Go",
                                          .starRating = 4.0});

    const auto layout = Shown(page);
    const Bitmap shrunk = layout->icon->sprite.texture->Read();
    ASSERT_EQ(Vec2i(shrunk.width, shrunk.height), Vec2i(128, 64));
    EXPECT_TRUE(Shows(shrunk.At(0, 0), Color::Hex(0x0000ff)));
    EXPECT_TRUE(Shows(shrunk.At(127, 63), Color::Hex(0xff0000)));
    EXPECT_EQ(layout->bodyText->Text(), body.substr(0, 200));
    EXPECT_EQ(layout->cta->Text(), "Go");
    EXPECT_FALSE(layout->headline->Object().IsActive() || layout->adchoice->Object().IsActive());
    EXPECT_FALSE(layout->rating->Object().IsActive() || layout->star->IsActive());
    // The headline and the AdChoices logo are registered although their objects are hidden.
    EXPECT_THAT(ad->parts,
                ElementsAre(NativeAdPart::Icon, NativeAdPart::Headline, NativeAdPart::BodyText,
                            NativeAdPart::AdChoicesLogo, NativeAdPart::CallToAction));
}

TEST_F(NativeAdsThreaded, AdsGoToTheOldestLivingRequesterWhoWaitsOnlyOnce) {
    AddPage().Object().Destroy();
    auto& first = AddPage();
    RunSeconds(5.1);
    auto& second = AddPage();
    // Three pages, one of them gone, but four loads: the 5.1 seconds of waiting brought one more.
    ASSERT_THAT(network.loads, SizeIs(4));

    // "one" passes over the destroyed page. The first page is then served and waits no longer, so
    // "two" goes to the second, and "spare" is kept for the next page to come.
    for (const char* headline : {"one", "two", "spare"}) {
        Answer(NativeAdAssets{.headline = headline});
    }
    Answer(std::nullopt);

    EXPECT_EQ(Shown(first)->headline->Text(), "one");
    EXPECT_EQ(Shown(second)->headline->Text(), "two");
    EXPECT_EQ(Shown(AddPage())->headline->Text(), "spare");
    RunSeconds(11);
    // No page waits any more, so the failed fourth load is not repeated.
    EXPECT_THAT(network.loads, IsEmpty());
}

TEST_F(NativeAdsThreaded, FailedLoadIsTriedAgainAfterFiveSecondsUnlessSwitchedOff) {
    auto& page = AddPage();
    Answer(std::nullopt);
    RunSeconds(4.5);
    EXPECT_THAT(network.loads, IsEmpty());
    // 5.5 seconds after the failure the new load has to be there, or the next Answer would throw.
    RunSeconds(1);
    Answer(std::nullopt);

    QuorvaneFoundation::FirebaseManager::Instance().InitializeFirebaseRemoteConfig(
        {{"qvn_native_ads_enabled", false}});
    RunSeconds(6);
    EXPECT_THAT(network.loads, IsEmpty());
    EXPECT_FALSE(Shown(page));
}

}  // namespace
}  // namespace huevella
