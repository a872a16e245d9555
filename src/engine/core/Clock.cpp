#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>

namespace huevella::Clock {
namespace {

/// After a long stall the game takes up where it was, instead of leaping ahead.
constexpr double LONGEST_GAME_FRAME_SECONDS = 1.0 / 3;

std::int64_t frame = 0;
double gameDelta = 0;
double gameTime = 0;
double realDelta = 0;
std::atomic<double> realTime = 0;

}  // namespace

std::int64_t Frame() {
    return frame;
}
float DeltaSeconds() {
    return static_cast<float>(gameDelta);
}
double GameSeconds() {
    return gameTime;
}
float RealDeltaSeconds() {
    return static_cast<float>(realDelta);
}
double RealSeconds() {
    return realTime;
}

void Advance(double realSeconds, bool paused) {
    ++frame;
    realDelta = realSeconds;
    realTime = realTime + realDelta;
    gameDelta = paused ? 0 : std::min(realSeconds, LONGEST_GAME_FRAME_SECONDS);
    gameTime += gameDelta;
}

}  // namespace huevella::Clock
