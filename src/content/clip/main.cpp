// Makes the clip of the embedded service's test ad: three balls that bounce, in a seamless loop.

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "content/clip/ClipWriter.h"

namespace {

using namespace huevella;

// Two seconds. The size is the 300 by 200 view box of MEADOW times 1.12, so nothing is stretched.
constexpr ClipFormat FORMAT{.width = 336, .height = 224, .framesPerSecond = 24, .frameCount = 48};
// A whole number, so that the frame after the last would equal the first.
constexpr int BOUNCES_IN_CLIP = 2;

// Filled in by position: first the cloud's x, then the balls. Any other brace in the text would be
// taken for a placeholder.
constexpr const char* MEADOW = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 200">
  <rect width="300" height="200" fill="#bfe4ff"/>
  <circle cx="264" cy="32" r="20" fill="#fff1a8"/>
  <path d="M{} 40h52m-36-10h20" stroke="#fff" stroke-width="18" stroke-linecap="round"/>
  <path d="M0 150q70-34 150-10t150-8v68H0z" fill="#a9ecc8"/>
  <rect y="166" width="300" height="34" fill="#6fd9a6"/>
  {}</svg>)svg";

// The ball stands on its own origin, with its centre 30 above it, so that scaling squashes it
// against the ground and not around its middle.
constexpr const char* BUDDY = R"svg(
  <ellipse cx="{x}" cy="180" rx="{shadow}" ry="5" fill="#4bbd89"/>
  <g transform="translate({x} {y}) scale({wide} {tall})" stroke="#3b2f4f" stroke-width="3"
     stroke-linecap="round">
    <circle cy="-30" r="30" fill="{color}"/>
    <path d="M-10-38v5M10-38v5" stroke-width="6"/>
    <path d="M-11-21q11 12 22 0" fill="none"/>
  </g>)svg";

/// `bounces` counts from a touch of the ground.
std::string Buddy(int x, const char* color, double bounces) {
    // From 0 on the ground to 1 at the top, which comes at half a bounce. The absolute value makes
    // each touch a sharp turn.
    const double height = std::abs(std::sin(bounces * std::numbers::pi));
    // Only the lowest third of the way is squashed. On the ground the ball is 1.22 times as wide
    // and 0.78 times as tall.
    const double squash = 0.22 * std::max(0.0, 1 - height * 3);
    // Y points down here, so the ball rises from 180 to 96 while its shadow shrinks from 28 to 16.
    return fmt::format(BUDDY, fmt::arg("x", x), fmt::arg("y", 180 - 84 * height),
                       fmt::arg("shadow", 28 - 12 * height), fmt::arg("wide", 1 + squash),
                       fmt::arg("tall", 1 - squash), fmt::arg("color", color));
}

SvgRaster DrawFrame(int number) {
    // Frame 12 gives 2 * 12 / 48 = 0.5, the top of the first bounce. In whole numbers it would be
    // 0.
    const double bounces = double(BOUNCES_IN_CLIP) * number / FORMAT.frameCount;
    const std::string buddies = Buddy(66, "#ff6b6b", bounces) +
                                Buddy(150, "#ffd23f", bounces + 0.33) +
                                Buddy(234, "#a58bff", bounces + 0.67);
    // One full swing between 84 and 108 in the clip, so the cloud loops too.
    const double cloudX = 96 + 12 * std::cos(2 * std::numbers::pi * number / FORMAT.frameCount);
    return SvgRaster::FromText(fmt::format(MEADOW, cloudX, buddies), FORMAT.width, FORMAT.height);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Usage: huevella-clip FILE.mp4");
    WriteClip(argv[1], FORMAT, DrawFrame);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
