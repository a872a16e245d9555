/*
 * Describes the effects for a finished line and for a celebration as plain values, and plays
 * nothing itself. Each call builds fresh settings and asks LoadSprite for its sprites again. Both
 * particle effects take their colours from the theme's paints, while the praise word has a deeper
 * set of its own.
 */
#include "app/theme/Effects.h"

#include "app/theme/Theme.h"

namespace huevella {
namespace {

/// Deeper than the paints, to be read on the white outline that parts them from the picture's
/// lines.
constexpr Color PRAISE_COLORS[] = {Color::Hex(0xdd2c4a), Color::Hex(0xc75300), Color::Hex(0x0c8557),
                                   Color::Hex(0x1273cc), Color::Hex(0xd12b86), Theme::PRIMARY};

std::vector<Color> AllPaints() {
    return {Theme::PAINTS.begin(), Theme::PAINTS.end()};
}

}  // namespace

std::vector<TextStyle> PraiseLooks() {
    std::vector<TextStyle> looks;
    for (const Color color : PRAISE_COLORS) {
        // The looks differ in colour alone. Without wrapping, the word stays on one line.
        looks.push_back({.size = 1.4f, .color = color, .wrap = false, .outlineWidth = 0.15f});
    }
    return looks;
}

ParticleSettings LineSparkle() {
    return {.sprites = {LoadSprite("effects/sparkle"), LoadSprite("effects/star"),
                        LoadSprite("effects/confetti_dot")},
            .colors = AllPaints(),
            .burst = 18,
            .speed = {3.5f, 9.5f},
            .lifeSeconds = {0.6f, 1},
            .size = {0.45f, 0.9f},
            .spinDegreesPerSecond = {-200, 200},
            .gravity = {0, -2},
            .drag = 4,
            .endScale = 0.3f};
}

// The two sides mirror each other about 90 degrees: 180 - 45 = 135 and 180 - 85 = 95. Change both
// spreads together, or the showers no longer match.
ParticleSettings Confetti(ConfettiSide side) {
    return {.sprites = {LoadSprite("effects/confetti_strip"), LoadSprite("effects/confetti_dot"),
                        LoadSprite("effects/confetti_triangle"),
                        LoadSprite("effects/confetti_curl"), LoadSprite("effects/star")},
            .colors = AllPaints(),
            .burst = 45,
            .perSecond = 40,
            .seconds = 0.6f,
            .directionDegrees = side == ConfettiSide::Left ? Spread{45, 85} : Spread{95, 135},
            .speed = {900, 2900},
            .lifeSeconds = {2.4f, 3.6f},
            .size = {34, 58},
            .spinDegreesPerSecond = {-260, 260},
            .flutter = {0.5f, 1.8f},
            .gravity = {0, -900},
            .drag = 2.2f};
}

}  // namespace huevella
