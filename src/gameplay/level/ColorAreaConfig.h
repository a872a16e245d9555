#pragma once

#include "engine/scene/Copyable.h"
#include "gameplay/level/LevelSettings.h"

namespace huevella {

/// One colour area of a level as it was authored. Its object's name is the area's name, and the
/// object may also carry the `Spline` that the boundary was taken from.
class ColorAreaConfig final : public Copyable<ColorAreaConfig>, public ColorAreaSettings {
public:
    explicit ColorAreaConfig(ColorAreaSettings settings = {})
        : ColorAreaSettings(std::move(settings)) {}
};

}  // namespace huevella
