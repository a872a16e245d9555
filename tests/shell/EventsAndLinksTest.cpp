/*
 * Covers the event dispatcher, the deep link manager and the call that opens the app settings,
 * with special attention to what outlives a scene. ChangeScene replaces the scene with an empty
 * one: the dispatcher goes with the old scene, listeners included, while the first deep link
 * manager stays and keeps receiving links. Results are read from collected text, public fields or
 * the log.
 */
#include "engine/scene/Scenes.h"
#include "platform/device/PlatformUtil.h"
#include "shell/events/EventDispatcher.h"
#include "shell/lifecycle/ProcessDeeplinkManager.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

void ChangeScene(Autopilot& pilot) {
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    // The load takes effect as frames run, so checks made before this would still see the old
    // scene.
    pilot.RunFrames();
}

using EventBus = EngineTest;

TEST_F(EventBus, CallsAnIdsListenersInOrderUntilTheyAreRemovedOrTheSceneEnds) {
    std::string heard;
    const auto listener = [&](std::string name) {
        return EventDispatcher::Listener(Process(), [&heard, name](const std::any& param) {
            // The cast throws unless the payload is exactly a std::string, which is why post takes
            // its text as one; a bare literal would arrive as a char pointer.
            heard += name + std::any_cast<std::string>(param);
        });
    };
    const auto post = [](EventID id, std::string text) {
        EventDispatcher::Instance().PostEvent(id, text);
    };
    // Kept in a variable because RemoveListener needs the same listener again.
    const auto first = listener("a");
    EventDispatcher::Instance().RegisterListener(EventID::DoPaint, first);
    EventDispatcher::Instance().RegisterListener(EventID::DoPaint, listener("b"));

    post(EventID::DoPaint, "1");
    // Nobody listens to this id, so no 2 may turn up in the result.
    post(EventID::OpenDeeplink, "2");
    EventDispatcher::Instance().RemoveListener(EventID::DoPaint, first);
    post(EventID::DoPaint, "3");
    ChangeScene(*this);
    EXPECT_FALSE(EventDispatcher::HasInstance());
    // Posting must still work after the dispatcher has gone; the text reaches no one.
    post(EventID::DoPaint, "4");
    EXPECT_EQ(heard, "a1b1b3");
}

using DeepLinks = EngineTest;

TEST_F(DeepLinks, TheFirstManagerHearsEveryLinkOfTheRun) {
    const Handle manager = SceneObject::Create().Add<ProcessDeeplinkManager>();
    const Handle second = SceneObject::Create().Add<ProcessDeeplinkManager>();
    EXPECT_EQ(manager->deeplinkUrl, "[none]");
    ChangeScene(*this);
    EXPECT_FALSE(second);

    // The parameter name is matched by case, so this link must leave nothing pending.
    Application::OnDeepLink().Raise("huevella://open?BONUS_ID=3");
    EXPECT_FALSE(manager->isPendingDeeplink);
    Application::OnDeepLink().Raise("huevella://open?bonus_id=3");
    EXPECT_TRUE(manager->isPendingDeeplink);
    EXPECT_EQ(manager->deeplinkUrl, "huevella://open?bonus_id=3");
}

TEST_F(DeepLinks, TheSystemIsAskedForThisAppsOwnSettings) {
    PlatformUtil::OpenAppSettings();
    EXPECT_TRUE(log.Contains("android.settings.SETTINGS for package:" + Application::Id()));
}

}  // namespace
}  // namespace huevella
