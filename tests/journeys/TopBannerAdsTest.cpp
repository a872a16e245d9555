/*
 * Follows two ads of the top banner, a native one and then a promotion with a video, and checks
 * that neither reports an impression before its own page shows. The steps share one launch, so
 * their order matters.
 */
#include <gmock/gmock.h>

#include "driver/JourneyTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiImage.h"

namespace huevella {
namespace {

using TopBannerAdsThreaded = JourneyTest;

TEST_F(TopBannerAdsThreaded, EachAdCountsOnlyOnceItsPageHasTurnedUp) {
    constexpr const char* IMPRESSION = R"(ad 1 reported "impression")";
    settings["remoteConfig"]["enable_first_picture_before_home"] = false;
    Driver& game = Launch({"home", "wait:2"});
    EXPECT_THAT(Events("native_show_success"), testing::IsEmpty());

    game.Await("the native ad", [&] { return game.CanTap("NativeAdAction"); });
    Do({"wait:2"});
    ASSERT_THAT(Events("native_show_success"), testing::SizeIs(1));
    EXPECT_EQ(Events("native_show_success")[0]["placement"], "top_banner");
    // An event without the field counts as an empty format, so it is passed over.
    EXPECT_EQ(std::ranges::count(Events("ad_impression"), "native",
                                 [](const auto& event) { return event.value("ad_format", ""); }),
              1);
    EXPECT_FALSE(log.Contains(IMPRESSION));

    game.Await("the video", [] {
        const SceneObject* video = Scenes::FindObject("Video");
        // The object may not exist yet, or may still lack its picture; both keep the wait going.
        return video && video->Get<UiImage>().sprite;
    });
    Do({"tap:PromotionAction"});
    game.Await("the click's report", [&] { return log.Contains(R"(ad 1 reported "click")"); });
    // Counted after the click's report, so a second impression up to then would fail.
    EXPECT_EQ(log.Count(IMPRESSION), 1);
}

}  // namespace
}  // namespace huevella
