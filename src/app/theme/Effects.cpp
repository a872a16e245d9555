#include "app/theme/Effects.h"

#include "app/theme/Theme.h"

namespace huevella {
namespace {

std::vector<Color> AllPaints() {
    return {Theme::PAINTS.begin(), Theme::PAINTS.end()};
}

}  // namespace

std::vector<TextStyle> PraiseLooks() {
    std::vector<TextStyle> looks;
    for (const Color paint : Theme::PAINTS) {
        looks.push_back({.size = 1,
                         .color = paint,
                         .wrap = false,
                         .outlineWidth = 0.075f,
                         .outlineColor = Theme::INK});
    }
    return looks;
}

ParticleSettings LineSparkle() {
    return {.sprites = {LoadSprite("effects/sparkle"), LoadSprite("effects/star"),
                        LoadSprite("effects/confetti_dot")},
            .colors = AllPaints(),
            .burst = 18,
            .speed = {2.5f, 7},
            .lifeSeconds = {0.5f, 0.9f},
            .size = {0.3f, 0.6f},
            .spinDegreesPerSecond = {-200, 200},
            .gravity = {0, -2},
            .drag = 4,
            .endScale = 0.3f};
}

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
