/*
 * Runs coroutines as procedures spread over frames. StartRoutine lists one and runs it to its
 * first wait; ResumeRoutines then carries on those whose wait is over. Each RunningRoutine keeps a
 * stack of nested frames, and what a frame awaits steers it: a Routine pushes its own frame, a
 * Wait leaves its condition. The list has no lock, so all this belongs to one thread.
 */
#include "engine/async/Routine.h"

#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

namespace huevella {

/// A started routine, with the routines that it is running as parts of itself.
struct RunningRoutine {
    RunningRoutine(const Owner& owner, Routine routine) : owner(owner), root(std::move(routine)) {
        Enter(root->frame);
    }

    bool IsLive() const { return !stopped && owner; }

    // The promise points back to this object, so its address must not change while the routine
    // runs.
    void Enter(Routine::Frame frame) {
        frame.promise().running = this;
        calls.push_back(frame);
    }

    /// Runs up to the next wait or to the end.
    void Resume() {
        executing = true;
        isWaitOver = nullptr;
        // A resumed frame stops for one of three reasons. A wait sets isWaitOver and ends the
        // loop; a nested routine is now on top and runs next; a finished frame is popped, and its
        // caller goes on.
        while (IsLive() && !isWaitOver && !calls.empty()) {
            const Routine::Frame innermost = calls.back();
            innermost.resume();
            if (innermost.done()) calls.pop_back();
        }
        executing = false;

        // Only the root's failure is reported, as a nested one is rethrown in its caller, which
        // may catch it.
        if (const auto failure = root->frame.promise().failure) ReportException(failure);
        if (calls.empty() || !IsLive()) Stop();
    }

    void ResumeIfDue(Wait::Phase present) {
        if (!IsLive() || executing || phase != present) return;
        try {
            if (isWaitOver()) Resume();
        } catch (...) {
            Stop();
            ReportException(std::current_exception());
        }
    }

    void Stop() {
        stopped = true;
        // A frame can't be destroyed while it runs, so Resume calls Stop again afterwards.
        // Destroying the root also destroys the nested routines held in its frame.
        if (!executing) root.reset();
    }

    Handle<const Owner> owner;
    std::optional<Routine> root;
    std::vector<Routine::Frame> calls;
    std::function<bool()> isWaitOver;
    Wait::Phase phase = Wait::Phase::AfterUpdates;
    bool executing = false;
    bool stopped = false;
};

namespace {

/// Lengths are floats and the clocks doubles; rounding must not cost a whole frame.
constexpr double TIME_SLACK_SECONDS = 1e-5;

std::vector<std::shared_ptr<RunningRoutine>> routines;

Wait OnClock(double (*now)(), float seconds) {
    return Wait([now, due = now() + seconds - TIME_SLACK_SECONDS, frame = Clock::Frame()] {
        // The frame test makes even a wait of 0 seconds last until the next frame.
        return Clock::Frame() > frame && now() >= due;
    });
}

/// Works on a copy of the list, since a routine may start and stop others.
template <class Action>
void ForEachRoutine(Action action) {
    // The copied pointers also keep each routine alive during its turn. One started meanwhile is
    // not visited in this pass.
    for (const auto& routine : std::vector(routines)) action(*routine);
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) {
    caller.promise().running->Enter(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame caller) {
    RunningRoutine& running = *caller.promise().running;
    running.isWaitOver = isOver;
    running.phase = phase;
}

Wait NextFrame() {
    return OnClock(Clock::GameSeconds, 0);
}
Wait Seconds(float seconds) {
    return OnClock(Clock::GameSeconds, seconds);
}
Wait RealSeconds(float seconds) {
    return OnClock(Clock::RealSeconds, seconds);
}
Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Phase::EndOfFrame);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The handle is copied, so the wait doesn't depend on the original. A stopped routine counts
    // as ended.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    routines.push_back(running);
    running->Resume();
    return RoutineHandle(running);
}

void StopRoutines(const Owner& owner) {
    // Goes by index because Stop runs destructors of a routine's locals, which could add to the
    // list.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->owner.Get() == &owner) routines[i]->Stop();
    }
}

void StopAllRoutines() {
    ForEachRoutine([](RunningRoutine& routine) { routine.Stop(); });
}

void ResumeRoutines(Wait::Phase phase) {
    ForEachRoutine([phase](RunningRoutine& routine) {
        routine.ResumeIfDue(phase);
        // This frees the frame of a routine whose owner has gone.
        if (!routine.IsLive()) routine.Stop();
    });
    // A routine stopped from within keeps its root until it yields, and so stays listed until
    // then.
    std::erase_if(routines, [](const auto& routine) { return !routine->root; });
}

}  // namespace huevella
