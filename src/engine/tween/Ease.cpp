/*
 * Maps linear progress to a curve, mostly through GLM's easing functions.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace huevella {

float Eased(Ease ease, float t) {
    // The ends are settled here, so the curves below only see values strictly between 0 and 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return glm::sineEaseIn(t);
        case Ease::OutSine:
            return glm::sineEaseOut(t);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(t);
        case Ease::InCubic:
            return glm::cubicEaseIn(t);
        // Rises above 1 before it settles, so values overshoot their goal.
        case Ease::OutBack:
            return glm::backEaseOut(t);
        case Ease::OutBounce:
            return glm::bounceEaseOut(t);
        // A single flash: it gathers speed and ends abruptly.
        case Ease::InFlash:
            return glm::quadraticEaseIn(t);
    }
    return t;
}

}  // namespace huevella
