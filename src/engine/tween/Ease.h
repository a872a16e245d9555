#pragma once

namespace huevella {

/// How a tween gathers and loses speed.
enum class Ease { Linear, InSine, OutSine, OutQuad, InCubic, OutBack, OutBounce, InFlash };

/// The eased progress for `t` from 0 to 1: exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);

}  // namespace huevella
