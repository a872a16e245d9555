/*
 * Queues work on the dispatcher from another thread and checks that it starts on the test thread
 * in queue order, and that a routine already under way survives a change of scene.
 */
#include "QuorvaneFoundation/AdsTest.h"
#include "QuorvaneFoundation/Common/QVNMainThreadDispatcher.h"
#include "engine/scene/Scenes.h"

namespace QuorvaneFoundation {
namespace {

using DispatcherThreaded = AdsTest;

Routine AfterASecond(Callback<> action) {
    co_await Seconds(1);
    action();
}

TEST_F(DispatcherThreaded, WorkStartsInOrderInOneFrameAndOutlivesTheScene) {
    auto& dispatcher = QVNMainThreadDispatcher::Instance();
    OnNetworkThread([&] {
        dispatcher.Enqueue(AfterASecond(Outcome("slow")));
        // Work queued by running work goes to the back, so "nested" comes after "second".
        dispatcher.Enqueue({Process(), [&] { dispatcher.Enqueue(Outcome("nested")); }});
        dispatcher.Enqueue(Outcome("first"));
        dispatcher.Enqueue(Outcome("second"));
    });
    RunFrames();
    EXPECT_THAT(outcomes, ElementsAre("first", "second", "nested"));

    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    RunSeconds(1.1);
    EXPECT_EQ(outcomes.back(), "slow");
}

}  // namespace
}  // namespace QuorvaneFoundation
