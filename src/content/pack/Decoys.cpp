#include "content/pack/Decoys.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace huevella {
namespace {

constexpr float CLEAR_DIFFERENCE = 0.17f;

/// Spread widely enough that no two colours are close to all of them.
constexpr std::array CRAYONS{
    Color::Hex(0xf2545b), Color::Hex(0x4fb3f0), Color::Hex(0xffd23f), Color::Hex(0x9b72e0),
    Color::Hex(0x5fc45a), Color::Hex(0xff8fb8), Color::Hex(0x3f6fd8), Color::Hex(0xff9a3c),
    Color::Hex(0x2cc5b5), Color::Hex(0xa9683f), Color::Hex(0xb5e061),
};

/// In the Oklab space, where equal distances look about equally different.
Vec3 Perceived(Color color) {
    const Vec3 linear = glm::pow(Vec3(color.r, color.g, color.b), Vec3(2.2f));
    const glm::mat3 toCones(0.4122f, 0.2119f, 0.0883f, 0.5363f, 0.6807f, 0.2817f, 0.0514f, 0.1074f,
                            0.6300f);
    const glm::mat3 toLab(0.2105f, 1.9780f, 0.0259f, 0.7936f, -2.4286f, 0.7828f, -0.0041f, 0.4506f,
                          -0.8087f);
    return toLab * glm::pow(toCones * linear, Vec3(1 / 3.0f));
}

}  // namespace

float ColorDistance(Color a, Color b) {
    return glm::distance(Perceived(a), Perceived(b));
}

std::array<Color, 2> PickDecoys(Color right, unsigned variety) {
    auto crayons = CRAYONS;
    std::ranges::rotate(crayons, crayons.begin() + variety % crayons.size());

    // The first crayon that is clearly different, or failing that the most different one.
    const auto unlike = [&](Color a, Color b) {
        return std::ranges::max(crayons, {}, [&](Color crayon) {
            return std::min({ColorDistance(crayon, a), ColorDistance(crayon, b), CLEAR_DIFFERENCE});
        });
    };
    const Color first = unlike(right, right);
    return {first, unlike(right, first)};
}

}  // namespace huevella
