/*
 * Derives the whole pose of a hand and its touch mark from one running clock, so nothing but the
 * elapsed time is carried between frames. Each frame advances the clock, and Pose works out how
 * far down the hand is and how far the gesture has come.
 */
#include "gameplay/hud/TutorialHand.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace huevella {
namespace {

constexpr float PRESS_SECONDS = 0.25f;
constexpr float REST_SECONDS = 0.35f;
constexpr float TAP_SECONDS = 0.1f;
constexpr float HOLD_SECONDS = 2.2f;

/// A lifted hand is nearer the eye, and drawn back along its finger.
constexpr float LIFTED_SCALE = 1.14f;
constexpr Vec3 LIFTED_OFFSET{0, -36, 0};

constexpr Vec2 SCRUB_REACH{80, 50};
constexpr float SCRUB_SWEEPS = 3;

/// From the top to the bottom of a zigzag as `progress` goes from 0 to 1.
Vec2 ScrubPoint(float progress) {
    // At 0 this is (0, 50), at 0.5 the middle, and at 1 (0, -50), with three full swings sideways
    // on the way.
    return SCRUB_REACH * Vec2(std::sin(progress * SCRUB_SWEEPS * 2 * PI), 1 - 2 * progress);
}

}  // namespace

void TutorialHand::OnEnable() {
    seconds = 0;
    Pose();
}

void TutorialHand::OnUpdate() {
    seconds += Clock::DeltaSeconds();
    Pose();
}

void TutorialHand::Pose() {
    if (aim) Object().SetPosition(Object().FindAbove<Canvas>()->ScreenToWorld(aim()));

    const float downSeconds = motion == Motion::Tap ? TAP_SECONDS : HOLD_SECONDS;
    const float liftAt = PRESS_SECONDS + downSeconds;
    // For a tap the hand lands at 0.25 s, lifts from 0.35 to 0.6 and rests until 0.95, where the
    // cycle starts over.
    const float now = std::fmod(seconds, liftAt + PRESS_SECONDS + REST_SECONDS);
    // Runs from 0 for lifted to 1 for touching: the first ramp brings the hand down and the second
    // takes it off again.
    const float down = glm::smoothstep(0.0f, PRESS_SECONDS, now) -
                       glm::smoothstep(liftAt, liftAt + PRESS_SECONDS, now);
    const float progress = glm::clamp((now - PRESS_SECONDS) / downSeconds, 0.0f, 1.0f);

    const Vec2 point = motion == Motion::Scrub ? ScrubPoint(progress) : Vec2(0);
    const Vec2 lift = hand->Object().LocalRotation() * LIFTED_OFFSET;
    hand->SetAnchoredPosition(point + lift * (1 - down));
    hand->Object().SetLocalScale(glm::mix(LIFTED_SCALE, 1.0f, down));

    touchMark->Area().SetAnchoredPosition(point);
    touchMark->color.a = down;
    // A hold swells the mark from 0.8 to 1.5 as it goes on; the other motions only follow the
    // press.
    touchMark->Object().SetLocalScale(motion == Motion::Hold ? 0.8f + 0.7f * progress
                                                             : 0.6f * down);
}

}  // namespace huevella
