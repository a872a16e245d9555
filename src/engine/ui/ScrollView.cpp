/*
 * Scrolls a content rectangle by a single offset along one axis. While a finger holds it, Drag
 * derives the offset from where the finger went down and measures a velocity; after EndDrag,
 * Arrange calls Glide, which spends that velocity and springs back from beyond an end. Every
 * change of the offset goes through MoveTo, which keeps the content's position in step. Derived
 * classes replace Glide and share `velocity`.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Clock.h"

namespace huevella {
namespace {

// Rates are for `Decay`, speeds are canvas units a second.
constexpr float COAST_RATE = 2.2f;
constexpr float BRAKE_RATE = 30;
constexpr float SPRING_RATE = 12;
constexpr float FINGER_SMOOTHING_RATE = 30;
constexpr float RESTING_SPEED = 12;
constexpr float TAPPABLE_SPEED = 150;
constexpr float MAX_SPEED = 12000;
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float STRETCH = 0.55f;

/// How far the content gives when the finger is `pull` beyond an end: ever less, up to `limit`.
float Stretched(float pull, float limit) {
    // With a limit of 1000, a pull of 100 gives about 52, and no pull reaches the limit.
    return STRETCH * pull * limit / (limit + STRETCH * std::abs(pull));
}

float Unstretched(float give, float limit) {
    // The inverse of Stretched: about 52 becomes 100 again. The lower bound of 1 avoids dividing
    // by zero when `give` reaches the limit.
    return give * limit / (STRETCH * std::max(limit - std::abs(give), 1.0f));
}

}  // namespace

float ScrollView::Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

UiRect& ScrollView::Content() {
    if (!content) {
        content = Area().CreateChild("Content");
        if (axis == Axis::Vertical) {
            content->AlongTop(0);
        } else {
            content->Pin(Anchor::LEFT, {0, 0}, {0, 0}).SetAnchors({0, 0}, {0, 1});
        }
    }
    return *content;
}

float ScrollView::ViewLength() const {
    return axis == Axis::Vertical ? Area().Height() : Area().Width();
}

float ScrollView::MaxOffset() {
    const float length = axis == Axis::Vertical ? Content().Height() : Content().Width();
    return std::max(length - ViewLength(), 0.0f);
}

float ScrollView::WithinEnds(float value) {
    return std::clamp(value, 0.0f, MaxOffset());
}

void ScrollView::SetOffset(float value) {
    const float target = WithinEnds(value);
    // Shifts the grab by the same amount, or the next Drag would jump back to the old place.
    grabbedOffset += target - offset;
    velocity = 0;
    MoveTo(target);
}

void ScrollView::MoveTo(float value) {
    offset = value;
    Content().SetAnchoredPosition(axis == Axis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

bool ScrollView::IsMoving() {
    return dragged || velocity != 0 || offset != WithinEnds(offset);
}

bool ScrollView::Catch() {
    // Reads the speed and stops the run in one go, whatever the answer.
    return std::abs(std::exchange(velocity, 0)) > TAPPABLE_SPEED;
}

float ScrollView::Along(Vec3 point) const {
    const Vec3 local = Object().ToLocal(point);
    return axis == Axis::Vertical ? local.y : -local.x;
}

void ScrollView::BeginDrag(Vec3 point) {
    dragged = true;
    velocity = 0;
    grabbedAt = Along(point);
    const float end = WithinEnds(offset);
    // Kept as an unstretched pull, since Drag stretches it again. Catching the content beyond an
    // end thus does not make it jump.
    grabbedOffset = end + Unstretched(offset - end, ViewLength());
}

void ScrollView::Drag(Vec3 point) {
    if (!dragged) return;
    const float wanted = grabbedOffset + Along(point) - grabbedAt;
    const float end = WithinEnds(wanted);
    const float next = end + Stretched(wanted - end, std::max(ViewLength(), 1.0f));

    // A frame without duration yields no speed, and would divide by zero.
    if (const float seconds = Clock::RealDeltaSeconds(); seconds > 0) {
        const float speed = std::clamp((next - offset) / seconds, -MAX_SPEED, MAX_SPEED);
        // Blends the old velocity with this frame's speed to even out jitter. At a sixtieth of a
        // second about 61% of the old one stays.
        velocity = std::lerp(speed, velocity, Decay(FINGER_SMOOTHING_RATE, seconds));
    }
    MoveTo(next);
}

void ScrollView::EndDrag() {
    // `velocity` stays as it is, for Glide to coast on.
    dragged = false;
}

void ScrollView::OnDisable() {
    dragged = false;
    velocity = 0;
}

void ScrollView::Arrange() {
    if (!dragged) Glide(Clock::RealDeltaSeconds());
}

void ScrollView::Glide(float seconds) {
    const bool beyondEnd = offset != WithinEnds(offset);
    const float rate = beyondEnd ? BRAKE_RATE : COAST_RATE;
    const float kept = Decay(rate, seconds);
    // The exact distance covered while the speed decays, so the run hardly depends on the frame
    // rate. From 1000 units a second, coasting would cover about 455 in all.
    const float next = offset + velocity * (1 - kept) / rate;
    velocity = std::abs(velocity * kept) > RESTING_SPEED ? velocity * kept : 0;

    const float end = WithinEnds(next);
    const float overshoot = (next - end) * Decay(SPRING_RATE, seconds);
    // Lands on `end` itself, because IsMoving compares for equality and would otherwise stay true.
    MoveTo(std::abs(overshoot) > RESTING_DISTANCE ? end + overshoot : end);
}

}  // namespace huevella
