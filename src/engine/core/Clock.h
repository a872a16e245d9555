#pragma once

#include <cstdint>

/// The frame clock. All its values hold for a whole frame.
namespace huevella::Clock {

constexpr float PHYSICS_STEP_SECONDS = 0.02f;

/// Counts up by one at the start of each frame.
std::int64_t Frame();

/// The game time that this frame covers: 0 while the app is paused, and never more than 1/3 s.
float DeltaSeconds();
double GameSeconds();

/// Real time, which goes on while the app is paused. Any thread may read `RealSeconds`.
float RealDeltaSeconds();
double RealSeconds();

/// Begins a frame `realSeconds` after the last. Whoever runs the frames decides how time passes.
void Advance(double realSeconds, bool paused);

}  // namespace huevella::Clock
