#pragma once

#include "engine/scene/Copyable.h"
#include "gameplay/level/LevelSettings.h"

namespace huevella {

/// Sits beside each outline's `Spline` in a level.
class OutlineConfig final : public Copyable<OutlineConfig>, public OutlineSettings {
public:
    explicit OutlineConfig(const OutlineSettings& settings = {}) : OutlineSettings(settings) {}
};

}  // namespace huevella
