/*
 * Brings up the service objects under a clock the tests control and compares the analytics and
 * attribution records with exact text. Start wires the objects and lets a second pass, so whatever
 * a test sets or logs before it is already there when the services come up. RelaunchAfter then
 * moves the clock and repeats the session count on the same objects, without a second start.
 */
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "app/scenes/ServiceObjects.h"
#include "data/state/GameData.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "services/analytics/GameAnalytics.h"
#include "services/config/RemoteConfigManager.h"
#include "services/startup/SDKInitializer.h"
#include "support/ServicesTest.h"

namespace huevella {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class StartUpThreaded : public ServicesTest {
protected:
    void Start() {
        Wire(CreateServiceObjects);
        RunSeconds(1);
    }

    /// Counts another launch after that long, and gives the property that it publishes.
    std::string RelaunchAfter(Ticks pause) {
        SkipAhead(pause);
        SDKInitializer::instance->SetupSessionTimeCount();
        return Analytics("user_property").back();
    }
};

TEST_F(StartUpThreaded, ServicesComeUpAndTheDeviceIdBecomesTheUserId) {
    Start();
    RunSeconds(5);
    EXPECT_TRUE(QuorvaneFoundation::FirebaseManager::Instance().IsRemoteConfigFetched());
    EXPECT_EQ(RemoteConfigManager::FirstPictureBeforeHome(), 13563);
    EXPECT_THAT(Attribution(), ElementsAre("start environment=production"));
    EXPECT_THAT(Analytics(),
                ElementsAre("user_property session_id=ss0:dfi0:d0", "user_id id=desktop"));
}

// The expected values follow from the hours since the first launch: 9 h is still day 0 although
// midnight has passed, 46 h and 47 h give day 1, and 167 h gives day 6. The five-day jump adds
// just 1 to d. Going back 216 h leaves -49 h, which is rounded towards zero to -2.
TEST_F(StartUpThreaded, LaunchesAreCountedInSpansOf24HoursFromTheFirst) {
    SetTimeZone("EAST-11");
    Start();
    EXPECT_EQ(RelaunchAfter(9h), "session_id=ss1:dfi0:d0") << "from 23:00 to the next morning";
    EXPECT_EQ(RelaunchAfter(37h), "session_id=ss2:dfi1:d1");
    EXPECT_EQ(RelaunchAfter(1h), "session_id=ss3:dfi1:d1");
    EXPECT_EQ(RelaunchAfter(5 * 24h), "session_id=ss4:dfi6:d2");
    EXPECT_EQ(RelaunchAfter(-9 * 24h), "session_id=ss5:dfi-2:d3") << "the clock was set back";
}

TEST_F(StartUpThreaded, UnreadableFirstLaunchTimeCountsAsYesterday) {
    Start();
    // In turn: no digits, digits with a tail, a huge number that still fits 64 bits, and one that
    // does not.
    for (const char* damaged : {"soon", "12x", "4611686018427387903", "99999999999999999999"}) {
        Preferences::SetString("first_open_time", damaged);
        // Only the ending is compared, because ss grows with every pass while dfi and d must stay
        // at 1.
        EXPECT_THAT(RelaunchAfter(1h), testing::EndsWith(":dfi1:d1")) << damaged;
    }
}

TEST_F(StartUpThreaded, GameEventsFromBeforeTheStartArriveWithTheirParametersInOrder) {
    // Has to be set before LogUIAppear, whose record carries it as screen_name.
    GameData::currentScreen = "Gameplay";
    GameAnalytics::LogUIAppear("popup_rate");
    GameAnalytics::LogPicStart(7, 3, "Library", 0.25, 12);
    GameAnalytics::LogPicEnd(7, 3, "Library", 1, 12, 40.5, 61.5);
    Start();

    EXPECT_THAT(Analytics(),
                ElementsAre("ui_appear name=popup_rate screen_name=Gameplay",
                            "pic_start pic_id=7 category_id=3 play_from=Library "
                            "percent_completed=0.25 total_colors=12",
                            "pic_end pic_id=7 category_id=3 play_from=Library "
                            "percent_completed=1.0 total_colors=12 time_spent=40.5 duration=61.5",
                            "user_property last_pic_id=7", "user_property last_category_id=3",
                            testing::_, testing::_));
    EXPECT_THAT(Attribution(),
                ElementsAre(testing::MatchesRegex("[a-z0-9]{6}"), testing::StartsWith("start")));
}

}  // namespace
}  // namespace huevella
