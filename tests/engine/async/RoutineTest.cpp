/*
 * Tests routines, timers and work on other threads. The routine tests note the frame number in
 * `frames` at each marked point and compare the whole list, so they check both the order and the
 * exact frame of each resumption; a frame is 1/60 s. The threaded tests use special result values
 * and atomic counters to tell where and how often the work ran.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/async/Timer.h"
#include "engine/async/Worker.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using testing::ElementsAre;

struct Host : Component {};

class Routines : public EngineTest {
protected:
    void Mark() { frames.push_back(int(Clock::Frame())); }

    Routine MarkEveryFrame() {
        for (;;) {
            Mark();
            co_await NextFrame();
        }
    }

    Routine MarkAfter(float seconds) {
        co_await Seconds(seconds);
        Mark();
    }

    Routine WaitInEveryWay() {
        Mark();
        co_await NextFrame();
        Mark();
        co_await MarkAfter(0.5f);
        const auto isFrame40 = [] { return Clock::Frame() >= 40; };
        co_await Until(isFrame40);
        co_await Until(isFrame40);
        co_await EndOfFrame();
        Mark();
        const RoutineHandle other = StartRoutine(log, MarkAfter(0.1f));
        co_await other;
        Mark();
    }

    Routine StopSelf() {
        co_await NextFrame();
        // `self` is set only when StartRoutine has returned, so the stop must come after a wait.
        // It doesn't cut the function off at once: the mark below is still made, and the one after
        // the next wait is not.
        self.Stop();
        Mark();
        co_await NextFrame();
        Mark();
    }

    Routine RunThenMark(Routine inner) {
        co_await inner;
        Mark();
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken routine");
    }

    std::vector<int> frames;
    RoutineHandle self;
};

TEST_F(Routines, RunAtOnceAndResumeWhenEachWaitIsOver) {
    const RoutineHandle routine = StartRoutine(log, WaitInEveryWay());
    RunSeconds(1);
    // The first two marks are frames 0 and 1. Then 0.5 s is 30 frames, giving 31; both waits for
    // frame 40 and the one for its end are over within frame 40; 0.1 s is 6 frames, giving 46.
    // Waiting on the handle of a separate routine resumes one frame after it ends, at 47.
    EXPECT_THAT(frames, ElementsAre(0, 1, 31, 40, 46, 47));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWaitAndItsCallerWithIt) {
    self = StartRoutine(log, RunThenMark(StopSelf()));
    RunFrames(5);
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(Routines, EndWithDeactivationButNotWithDisabling) {
    Host& host = SceneObject::Create().Add<Host>();
    host.StartRoutine(MarkEveryFrame());
    host.SetEnabled(false);
    RunFrames();
    host.Object().SetActive(false);
    // Started on an inactive object, this one makes no mark, not even at once, and activating the
    // object again revives neither routine.
    host.StartRoutine(MarkEveryFrame());
    host.Object().SetActive(true);
    RunFrames(3);
    EXPECT_THAT(frames, ElementsAre(0, 1));
}

TEST_F(Routines, ExceptionEndsTheWholeRoutineAndIsLoggedOnce) {
    log.allowExceptions = true;
    StartRoutine(log, RunThenMark(Throw()));
    // A wait of 0 s still lasts until the next frame. The single mark at frame 1 is this
    // routine's, as the exception also skips the mark in RunThenMark.
    StartRoutine(log, MarkAfter(0));
    RunFrames(3);
    EXPECT_EQ(log.Count("broken routine"), 1);
    EXPECT_THAT(frames, ElementsAre(1));
}

TEST_F(Routines, GameTimeStandsStillInAPauseWhileTimersRun) {
    StartRoutine(log, MarkAfter(0.5f));
    Timer::After(0.24, {log, [this] { Mark(); }});
    Timer::After(0.1, {log, [] { FAIL(); }}).Cancel();
    Application::ReportBackground(true);
    RunFrames(60);
    Application::ReportBackground(false);
    RunFrames(60);
    // The timer's 0.24 s is 14.4 frames, so it fires at frame 15, within the pause. The routine's
    // 30 frames begin to count when the pause ends at frame 60, so it marks frame 90.
    EXPECT_THAT(frames, ElementsAre(15, 90));
}

using ThreadedWork = EngineTest;

Routine Fetch(int& result) {
    // The values tell the threads apart: work done on the main thread gives 0, which leaves the
    // test waiting in vain, and a result handed back on another thread becomes -1.
    const auto work = [] { return IsMainThread() ? 0 : 42; };
    const int answer = co_await ComputeOnWorker(work);
    result = IsMainThread() ? answer : -1;
}

TEST_F(ThreadedWork, ResultComesBackOnTheMainThreadUnlessItsOwnerIsGone) {
    int result = 0;
    StartRoutine(log, Fetch(result));
    {
        // This owner is gone by the end of the block, so its callback must not run. The wait below
        // lasts until no work is outstanding, so that a late call would be noticed.
        const Owner shortLived;
        ComputeOnWorker([] { return 1; }, {shortLived, [] { FAIL(); }});
    }
    ASSERT_TRUE(RunUntil([&] { return result != 0 && !OutstandingWork::Any(); }));
    EXPECT_EQ(result, 42);
}

TEST_F(ThreadedWork, WorkThatThrowsStillAnswers) {
    log.allowExceptions = true;
    const auto signal = ComputeOnWorker([]() -> int { throw std::runtime_error("broken work"); });
    // The signal must be done even though there is no result, or a routine waiting for it would
    // never go on.
    EXPECT_TRUE(RunUntil([&] { return signal.IsDone() && log.Contains("broken work"); }));
}

TEST_F(ThreadedWork, EachIndexRunsOnceAcrossThreadsAndAFaultReachesTheCaller) {
    for (const std::size_t count : std::initializer_list<std::size_t>{0, 1, 2, 1000}) {
        std::vector<std::atomic<int>> calls(count);
        std::atomic<int> elsewhere = 0;
        ForEachInParallel(count, [&](std::size_t index) {
            ++calls[index];
            if (!IsMainThread()) ++elsewhere;
            // Slow enough for the workers to join in.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        });
        EXPECT_TRUE(std::ranges::all_of(calls, [](const auto& n) { return n == 1; })) << count;
        // The calling thread may get through a few indexes alone, so help from others is expected
        // only here.
        if (count == 1000) {
            EXPECT_GT(elsewhere, 0);
        }
    }

    std::atomic<int> calls = 0;
    EXPECT_THROW(ForEachInParallel(50,
                                   [&](std::size_t index) {
                                       ++calls;
                                       if (index % 7 == 3) throw std::runtime_error("bad index");
                                   }),
                 std::runtime_error);
    // Seven indexes throw, 3, 10 and so on up to 45, yet all 50 are run before the caller gets an
    // exception.
    EXPECT_EQ(calls, 50);
}

}  // namespace
}  // namespace huevella
