/*
 * Plays through the rating, settings and leave-picture popups by tapping, and judges them by what
 * is visible, logged, buzzed or sent to analytics. Waits between steps leave time for popups to
 * open or close and for delayed effects to appear. Logs and events pile up during a test, so cases
 * that expect nothing must run before those that expect something.
 */
#include "data/state/GameData.h"
#include "driver/HomeTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/device/Haptics.h"
#include "shell/popups/PopupRate.h"

namespace huevella {
namespace {

using PopupsThreaded = HomeTest;

TEST_F(PopupsThreaded, FiveStarsAloneLeadToTheStoreReview) {
    StartAtHome();
    const auto open = [&] {
        // Cleared on each opening, because closing the popup or rating sets it and the later
        // checks would pass on the old value.
        GameData::SetHasRateGame(false);
        PopupRate::Setup().Show();
        Do({"wait:0.6"});
        // Rate cannot be tapped until a star has been chosen.
        EXPECT_FALSE(driver->CanTap("Rate"));
    };

    open();
    Do({"tap:Close"});
    EXPECT_TRUE(GameData::HasRateGame());

    open();
    // The last star tapped counts: going from five to four switches the fifth off again.
    Do({"tap:Star5", "tap:Star4"});
    const PopupRate& popup = PopupRate::Setup();
    EXPECT_EQ(Scenes::FindObject("Star4")->Get<UiImage>().sprite, popup.rateOnSprite);
    EXPECT_EQ(Scenes::FindObject("Star5")->Get<UiImage>().sprite, popup.rateOffSprite);
    Do({"tap:Rate"});
    EXPECT_TRUE(GameData::HasRateGame());
    EXPECT_FALSE(Shows("PopupRate"));
    // Gives a delayed review dialog time to appear before its absence is checked.
    Do({"wait:1"});
    EXPECT_FALSE(log.Contains("review dialog shown"));

    open();
    // With five stars the popup stays while the review dialog comes up: still there 0.8 s after
    // the tap, gone at 1.2 s.
    Do({"tap:Star5", "tap:Rate", "wait:0.8"});
    EXPECT_TRUE(log.Contains("review dialog shown") && Shows("PopupRate"));
    Do({"wait:0.4"});
    EXPECT_FALSE(Shows("PopupRate"));
}

TEST_F(PopupsThreaded, SettingsOpenTheConfiguredPagesAndIgnoreTheBackKey) {
    settings["links"] = {{"privacyPolicy", "https://a.example/"},
                         {"termsOfUse", "https://b.example/"}};
    StartAtHome();
    std::string opened;
    Application::OnOpenUrl().Add(log, [&](const std::string& url) { opened += url; });
    // The taps after "back" only work if the popup is still open, which shows that the key was
    // ignored.
    Do({"tap:Settings", "back", "tap:Privacy", "tap:Terms", "tap:Close", "wait:1"});
    EXPECT_EQ(opened, "https://a.example/https://b.example/");
    EXPECT_FALSE(Shows("PopupSettings"));

    const auto appeared = Events("ui_appear");
    ASSERT_EQ(appeared.size(), 1u);
    EXPECT_NE(appeared[0].dump().find("popup_settings"), std::string::npos);
    const auto clicks = Events("button_click");
    // Settings, Privacy, Terms and Close; the Back key is no button click. Index 1 is therefore
    // Privacy.
    ASSERT_EQ(clicks.size(), 4u);
    EXPECT_NE(clicks[1].dump().find("Privacy"), std::string::npos);
}

TEST_F(PopupsThreaded, LeavingAPictureHappensOnceHoweverOftenYesIsTapped) {
    StartAtHome();
    TapPicture(FREE);
    AwaitPicture(FREE);
    Do({"tap:BackHome", "wait:1", "back"});
    EXPECT_FALSE(Shows("PopupConfirmExit"));

    Do({"tap:BackHome", "wait:1"});
    // The point is stored because the later taps must hit the same spot whether or not the button
    // still reacts.
    const Vec2 yes = driver->PointOn("Yes").value();
    driver->Tap(yes);
    // Discards the buzz of the first tap, so anything recorded afterwards comes from the three
    // repeats.
    platform::Haptics::TakeRecord();
    for (int tap = 0; tap < 3; ++tap) driver->Tap(yes);
    EXPECT_TRUE(platform::Haptics::TakeRecord().empty());
    AwaitScene("Home");
    Do({"wait:1"});
    EXPECT_EQ(Events("pic_end").size(), 1u);
}

}  // namespace
}  // namespace huevella
