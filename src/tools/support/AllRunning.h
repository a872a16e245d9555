#pragma once

#include <vector>

#include "engine/scene/Scenes.h"

namespace huevella::tools {

/// Every running component in the scene that is a `T`, which need not be a component type itself.
template <class T>
std::vector<T*> AllRunning() {
    std::vector<T*> all;
    for (const SceneObject* root : Scenes::Roots()) {
        for (Component* component : root->FindAllBelow<Component>()) {
            T* found = dynamic_cast<T*>(component);
            if (found && component->IsRunning()) all.push_back(found);
        }
    }
    return all;
}

}  // namespace huevella::tools
