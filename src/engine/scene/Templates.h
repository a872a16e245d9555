#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Signal.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

/// The recipe for an object: it is given a new, empty one to name and fill.
using Template = std::function<void(SceneObject& root)>;

/// Makes an object from a template, under `parent` or at the root of the scene.
SceneObject& Spawn(const Template& recipe, SceneObject* parent = nullptr);

/// Templates by path, such as "Popup/PopupRate".
namespace Templates {

void Register(std::string path, Template recipe);

/// Throws when there is no such template.
const Template& Load(std::string_view path);

/// The same, done in a coming frame.
Signal<Template> LoadLater(std::string_view path);

}  // namespace Templates
}  // namespace huevella
