#pragma once

namespace huevella {

class SceneObject;

/// "Prefabs/ColorArea": an area without a shape yet, which `ColorArea::Setup` gives it.
void BuildColorArea(SceneObject& root);

}  // namespace huevella
