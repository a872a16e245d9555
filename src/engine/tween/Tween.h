#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace huevella {

class SceneObject;
struct TweenState;

/// A change over time that runs by itself. This is only a handle to it, and may be dropped.
///
///     ScaleTo(cross, 1.2f, 0.5f).WithEase(Ease::OutBounce).OnComplete({*this, &Pen::Rest});
///
/// A tween takes its starting value when it begins to move, after any delay. It keeps running on an
/// inactive target and dies with a destroyed one. While the app is paused all tweens stand still.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// Without this it is `Ease::OutQuad`.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// Counts real time in place of game time.
    Tween InRealTime() const;
    /// Starts over at each end, and never completes.
    Tween Looping() const;
    Tween OnComplete(Callback<> action) const;

    void SetPaused(bool paused) const;
    /// Ends it where it is. It does not complete.
    void Stop() const;
    /// True until it completes, is stopped or loses its target.
    bool IsActive() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state;
};

/// Tweens and calls on one time line. The tweens handed to it run only as its parts.
class Sequence : public Tween {
public:
    explicit Sequence(const Owner& target);

    /// Begins when all before it have ended.
    Sequence& Then(const Tween& part);
    /// Begins together with the last `Then`.
    Sequence& With(const Tween& part);
    Sequence& ThenWait(float seconds);
    Sequence& ThenCall(Callback<> action);
};

/// The root of all tweens: `begin` runs once and gives the function that applies the eased
/// progress.
Tween Animate(const Owner& target, float seconds,
              std::function<std::function<void(float)>()> begin);

inline float Mix(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline int Mix(int from, int to, float t) {
    return from + static_cast<int>(std::lround((to - from) * t));
}
inline Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec3 Mix(Vec3 from, Vec3 to, float t) {
    return from * (1 - t) + to * t;
}

/// Takes a number, vector or colour from what `get` gives to `to`, through `set`.
template <class T, class Get, class Set>
Tween TweenValue(const Owner& target, Get get, Set set, T to, float seconds) {
    return Animate(target, seconds, [=]() -> std::function<void(float)> {
        return [=, from = T(get())](float t) { set(Mix(from, to, t)); };
    });
}

/// The same for a number that lives as long as `target`, such as one of its fields.
Tween TweenField(const Owner& target, float& field, float to, float seconds);

/// Counts from `from` to `to`, handing `show` the number in every frame.
Tween CountTo(const Owner& target, int from, int to, float seconds, std::function<void(int)> show);

/// To a position in the world.
Tween MoveTo(SceneObject& object, Vec3 position, float seconds);
Tween ScaleTo(SceneObject& object, Vec3 scale, float seconds);
Tween ScaleTo(SceneObject& object, float scale, float seconds);
Tween ScaleYTo(SceneObject& object, float scale, float seconds);
/// To angles in the world, the shorter way round.
Tween RotateTo(SceneObject& object, Vec3 degrees, float seconds);

/// Stops every tween of that target. Those that move, scale or turn an object, or its rectangle,
/// have the object as their target; a fade or a fill has the component.
void StopTweens(const Owner& target);

/// For the frame loop.
void AdvanceTweens();

}  // namespace huevella
