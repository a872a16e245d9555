/*
 * Sets the screen to known formats and checks the device kind and banner height worked out from
 * each.
 */
#include <gtest/gtest.h>

#include "engine/runtime/DeviceUtil.h"
#include "engine/runtime/Screen.h"

namespace huevella {
namespace {

TEST(DeviceUtil, TellsTabletsFromPhonesAndSizesTheBanner) {
    // With 160 as density 1, 240 is 1.5 and counts as 2: the heights are 90 times 2 twice, 50
    // times 2 and 32 times 1.
    const std::tuple<ScreenFormat, bool, float> devices[] = {
        {{2560, 1600, 240}, true, 180},
        {{1080, 2400, 400}, false, 180},  // Large but long; and a density of 2.5 counts as 2.
        {{720, 1280, 320}, false, 100},
        {{320, 400, 160}, false, 32}};
    for (const auto& [screen, isTablet, bannerHeight] : devices) {
        Screen::SetFormat(screen);
        EXPECT_EQ(DeviceUtil::IsTablet(), isTablet) << screen.width;
        EXPECT_EQ(DeviceUtil::CalculateBannerHeight(), bannerHeight) << screen.width;
    }
}

}  // namespace
}  // namespace huevella
