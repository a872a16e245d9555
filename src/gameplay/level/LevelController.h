#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Spline.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/ColorAreaConfig.h"
#include "gameplay/level/OutlineConfig.h"

namespace huevella {

/// The root of one picture's level. The game only reads it.
class LevelController final : public Copyable<LevelController> {
public:
    /// The outlines in the order they are traced, each with an `OutlineConfig` on its object.
    /// Without any, this is a gallery picture, which is only coloured.
    std::vector<Handle<Spline>> lineSplines;
    /// The areas in the order they are painted.
    std::vector<Handle<ColorAreaConfig>> colorAreaConfigs;
    /// Each has a `SpriteRenderer`, and is inactive until the colouring begins.
    std::vector<Handle<SceneObject>> decorGameObjects;
    /// What the intro dialogue says and shows.
    std::string pictureDescription;
    Sprite pictureFullSprite;
    float brushSizeMultiplier = 1;
    /// Where the editor's "Set Start Position" puts the pen.
    Handle<SceneObject> centerObj;

protected:
    void Relink(const CopyMap& copies) override {
        copies.Relink(lineSplines);
        copies.Relink(colorAreaConfigs);
        copies.Relink(decorGameObjects);
        copies.Relink(centerObj);
    }
};

}  // namespace huevella
