#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

/// A scene that is ready to replace the present one, and waits to be let in.
class HeldSceneLoad {
public:
    HeldSceneLoad() = default;
    explicit HeldSceneLoad(std::string name) : name(std::move(name)) {}

    /// Lets it in at the end of this frame, once.
    void AllowActivation();

private:
    std::string name;
};

/// Scenes by name. One is loaded at a time.
namespace Scenes {

/// `build` creates and wires the scene's objects; their callbacks begin when it has returned.
void Register(std::string name, std::function<void()> build);

/// Changes scene at the end of the frame; of several requests the last counts. All of the old scene
/// is disabled, then destroyed, and then the new one is built. An unknown name throws.
void Load(std::string_view name);
HeldSceneLoad LoadHeld(std::string_view name);

/// Empty before the first scene.
const std::string& ActiveName();

/// Raised with the name when a scene's components have been created and enabled.
Event<const std::string&>& OnLoaded();

/// The objects without a parent, oldest first, those kept from earlier scenes too.
const std::vector<SceneObject*>& Roots();

/// The first active object with that name, or null.
SceneObject* FindObject(std::string_view name);

/// The first component of that type on an active object, or null.
template <class T>
T* FindComponent() {
    for (SceneObject* root : Roots()) {
        for (T* component : root->FindAllBelow<T>()) {
            if (component->Object().IsActiveInScene()) return component;
        }
    }
    return nullptr;
}

/// For the frame loop: makes the scene change that was asked for, if any.
void CarryOutLoad();

}  // namespace Scenes
}  // namespace huevella
