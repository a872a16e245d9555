#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Handle.h"

namespace huevella {

struct RunningRoutine;

/// A procedure that is spread over frames. Calling it does nothing yet: hand it to `StartRoutine`,
/// or `co_await` it from another routine, which then runs it as a part of itself.
///
/// Take parameters by value, and make it a method or a function: a lambda's captures are gone by
/// the first wait. GCC 12 destroys the captures of a lambda written inside a `co_await` expression
/// twice, and temporaries in braces there too, so name them first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. It is looked at once in every frame, never while the app is paused.
class [[nodiscard]] Wait {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    explicit Wait(std::function<bool()> isOver, Phase phase = Phase::AfterUpdates)
        : isOver(std::move(isOver)), phase(phase) {}

    bool await_ready() const { return phase == Phase::AfterUpdates && isOver(); }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    std::function<bool()> isOver;
    Phase phase;
};

Wait NextFrame();
/// Game time, and at least one frame.
Wait Seconds(float seconds);
/// Real time, and at least one frame.
Wait RealSeconds(float seconds);
/// Does not wait at all when the condition already holds.
Wait Until(std::function<bool()> condition);
/// After this frame is drawn.
Wait EndOfFrame();

/// A routine that was started. Dropping the handle does not stop it; `co_await` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// Ends it at its present wait; from inside itself, at its next one.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Runs `routine` at once up to its first wait. It ends when `owner` goes.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);

void StopRoutines(const Owner& owner);
void StopAllRoutines();

/// For the frame loop: resumes every routine whose wait in this phase is over.
void ResumeRoutines(Wait::Phase phase);

}  // namespace huevella
