/*
 * Runs tweens and sequences. Animate puts a TweenState into the list `tweens`, which owns it,
 * while the Tween handles hold weak pointers, so their setters do nothing once it is gone.
 * AdvanceTweens moves the running ones on by the frame's time and drops those that have ended or
 * lost their target. A sequence is itself a tween with nothing to apply: its parts are taken off
 * the list, and it shows them at its own time.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Guard.h"

namespace huevella {

/// Lengths are floats and sums of frames; rounding must not cost a whole frame.
constexpr double END_SLACK_SECONDS = 1e-5;

struct TweenState {
    /// One tween of a sequence.
    struct Part {
        // Counted from the end of the sequence's delay. The part's own delay comes on top.
        double start = 0;
        std::shared_ptr<TweenState> tween;
        bool finished = false;
    };

    bool IsActive() const { return !ended && target; }
    double Length() const { return delay + seconds; }

    /// Shows the state `time` after its start, delay included. True when that is its end.
    bool ShowAt(double time) {
        if (time + END_SLACK_SECONDS < delay) return false;
        // With a length of 0 this holds as soon as the delay is over, so the division by `seconds`
        // below is not reached.
        const bool atEnd = time + END_SLACK_SECONDS >= Length();
        const double moved = atEnd ? seconds : time - delay;

        // Taken out as it runs, so a looping tween returns to the same starting value in each
        // round.
        if (begin) apply = std::exchange(begin, nullptr)();
        if (apply) apply(Eased(ease, atEnd ? 1 : static_cast<float>(moved / seconds)));
        ShowPartsAt(moved);
        return atEnd;
    }

    void ShowPartsAt(double time) {
        for (Part& part : parts) {
            // A callback of an earlier part may have stopped the sequence or destroyed its target.
            if (!IsActive()) return;
            if (part.finished || !part.tween->IsActive()) continue;
            // A part whose start lies ahead gets a negative time and stays untouched.
            part.finished = part.tween->ShowAt(time - part.start);
            if (part.finished && part.tween->IsActive()) part.tween->onComplete();
        }
    }

    void Advance() {
        elapsed += realTime ? Clock::RealDeltaSeconds() : Clock::DeltaSeconds();
        if (!ShowAt(elapsed) || !IsActive()) return;
        if (looping) {
            // Keeps the overshoot and skips the delay: with a delay of 1 and 2 seconds of length,
            // 3.1 becomes 1.1. The clamp is needed because the slack can end a round just before
            // its length, and a long frame can pass several rounds.
            elapsed = delay + std::clamp(elapsed - Length(), 0.0, seconds);
            for (Part& part : parts) part.finished = false;
        } else {
            ended = true;
            onComplete();
        }
    }

    Handle<const Owner> target;
    double seconds = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    // This, `looping` and `paused` have no effect on a part, since its sequence calls ShowAt on it
    // directly.
    bool realTime = false;
    bool looping = false;
    bool paused = false;
    bool ended = false;
    bool isPart = false;

    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    Callback<> onComplete;

    std::vector<Part> parts;
    double lastThenStart = 0;
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

// The field's type is deduced from the member pointer alone, so a float may be passed for a
// double.
template <class Field>
void Set(const std::weak_ptr<TweenState>& state, Field TweenState::*field,
         std::type_identity_t<Field> value) {
    if (const auto tween = state.lock()) (*tween).*field = std::move(value);
}

// The part's length is read here, so a delay has to be set before. From an empty sequence, Then
// 0.5 s and With 0.8 s both start at 0, and the next Then starts at 0.8.
void AddPart(TweenState& sequence, const std::shared_ptr<TweenState>& part) {
    part->isPart = true;
    sequence.parts.push_back({sequence.lastThenStart, part});
    sequence.seconds = std::max(sequence.seconds, sequence.lastThenStart + part->Length());
}

}  // namespace

Tween Tween::WithEase(Ease ease) const {
    Set(state, &TweenState::ease, ease);
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    Set(state, &TweenState::delay, seconds);
    return *this;
}

Tween Tween::InRealTime() const {
    Set(state, &TweenState::realTime, true);
    return *this;
}

Tween Tween::Looping() const {
    Set(state, &TweenState::looping, true);
    return *this;
}

Tween Tween::OnComplete(Callback<> action) const {
    Set(state, &TweenState::onComplete, std::move(action));
    return *this;
}

void Tween::SetPaused(bool paused) const {
    Set(state, &TweenState::paused, paused);
}

void Tween::Stop() const {
    Set(state, &TweenState::ended, true);
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

// While empty it has length 0 and would complete in the next AdvanceTweens, so its parts have to
// be added before that.
Sequence::Sequence(const Owner& target) : Tween(Animate(target, 0, nullptr)) {}

Sequence& Sequence::Then(const Tween& part) {
    if (const auto sequence = state.lock()) sequence->lastThenStart = sequence->seconds;
    return With(part);
}

Sequence& Sequence::With(const Tween& part) {
    const auto sequence = state.lock();
    const auto added = part.state.lock();
    if (sequence && added) AddPart(*sequence, added);
    return *this;
}

// The wait is a part that applies nothing; its length alone pushes the next Then back.
Sequence& Sequence::ThenWait(float seconds) {
    return Then(Animate(Process(), seconds, nullptr));
}

Sequence& Sequence::ThenCall(Callback<> action) {
    return Then(Animate(Process(), 0, nullptr).OnComplete(std::move(action)));
}

Tween Animate(const Owner& target, float seconds,
              std::function<std::function<void(float)>()> begin) {
    const auto& tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->seconds = seconds;
    tween->begin = std::move(begin);
    return Tween(tween);
}

// Only marks them, so it can be called from a callback while AdvanceTweens runs. Parts are passed
// over and end with their sequence.
void StopTweens(const Owner& target) {
    for (const auto& tween : tweens) {
        if (!tween->isPart && tween->target.Get() == &target) tween->ended = true;
    }
}

void AdvanceTweens() {
    // Tweens that the callbacks start wait for the next frame.
    for (const auto& tween : std::vector(tweens)) {
        if (tween->isPart || tween->paused || !tween->IsActive()) continue;
        try {
            tween->Advance();
        } catch (...) {
            // Otherwise it could throw again in every frame.
            tween->ended = true;
            ReportException(std::current_exception());
        }
    }
    // Paused tweens stay. Parts live on through the pointer that their sequence holds.
    std::erase_if(tweens, [](const auto& tween) { return tween->isPart || !tween->IsActive(); });
}

}  // namespace huevella
