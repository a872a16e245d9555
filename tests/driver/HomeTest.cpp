/*
 * Sets up a small made-up library and gives tests the taps and waits they need on it. The content
 * is written to the test's folder before the app launches, and the waits then read the live scene
 * through the driver.
 */
#include "driver/HomeTest.h"

#include <fmt/format.h>

#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "driver/HomeSteps.h"
#include "engine/scene/Scenes.h"

namespace huevella {

HomeTest::HomeTest() {
    content.AddCategory(CATEGORY, "Food", {FREE, LOCKED, 202, 203, 204, 205}).Lock(LOCKED);
}

void HomeTest::Start() {
    options.game.content = folder / "content";
    // A later start in the same test keeps the content already there, so changes to `content` must
    // come before the first.
    if (!std::filesystem::exists(options.game.content)) content.WriteTo(options.game.content);
    Launch();
}

void HomeTest::StartAtHome() {
    Start();
    GameData::SetHasPlayPictureBeforeHome(true);
    GameData::SetTutorial(true);
    Do({"home"});
}

void HomeTest::TapPicture(int id) {
    const std::string name = fmt::format("Picture{}", id);
    ScrollTo(*driver, name);
    driver->TapOn(name);
}

void HomeTest::AwaitScene(std::string_view name) {
    driver->Await(name, [=] { return Scenes::ActiveName() == name; });
}

void HomeTest::AwaitPicture(int id) {
    AwaitScene("Gameplay");
    driver->Await("the picture", [] { return !Shows("LoadingPanel"); });
    // A wrong picture fails the test but doesn't stop it.
    EXPECT_EQ(GameData::CurrentPicture->Id(), id);
}

void HomeTest::AwaitObject(std::string_view name) {
    driver->Await(name, [=] { return Shows(name); });
}

bool HomeTest::Shows(std::string_view name) {
    return Scenes::FindObject(name) != nullptr;
}

}  // namespace huevella
