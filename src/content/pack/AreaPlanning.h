#pragma once

#include <span>
#include <string>

#include "data/bundles/LevelDescription.h"

namespace huevella {

/// Settles how the level's areas are painted: the brush size, and for each area where the pen
/// starts and how much may stay unpainted. Its outlines and its areas' boundaries must be there.
/// Throws a `Refusal`, naming the area by its entry in `places`, for one that can't be finished.
void PlanPainting(LevelDescription& level, std::span<const std::string> places);

}  // namespace huevella
