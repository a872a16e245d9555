/*
 * Keeps the scenes as named builder functions and switches between them. Load only notes a name
 * that it has checked; CarryOutLoad later clears the old scene, builds the new one and raises
 * OnLoaded. The request and the active name are shared by the whole program.
 */
#include "engine/scene/Scenes.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/scene/World.h"

namespace huevella {
namespace {

std::map<std::string, std::function<void()>, std::less<>> builders;
std::string activeName;
std::string requestedName;

std::string KnownName(std::string_view name) {
    if (!builders.contains(name)) {
        throw std::invalid_argument("There is no scene \"" + std::string(name) + "\"");
    }
    return std::string(name);
}

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        // Skips everything below an inactive object as well.
        if (!object->IsActive()) continue;
        if (object->name == name) return object;
        if (SceneObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

void HeldSceneLoad::AllowActivation() {
    // Taking the name out makes a second call do nothing.
    if (!name.empty()) Scenes::Load(std::exchange(name, {}));
}

void Scenes::Register(std::string name, std::function<void()> build) {
    builders[std::move(name)] = std::move(build);
}

void Scenes::Load(std::string_view name) {
    // A later request replaces an earlier one; an unknown name throws and leaves the earlier one
    // standing.
    requestedName = KnownName(name);
}

// A scene is code, so there is nothing to read ahead of time.
HeldSceneLoad Scenes::LoadHeld(std::string_view name) {
    return HeldSceneLoad(KnownName(name));
}

const std::string& Scenes::ActiveName() {
    return activeName;
}

Event<const std::string&>& Scenes::OnLoaded() {
    static Event<const std::string&> onLoaded;
    return onLoaded;
}

const std::vector<SceneObject*>& Scenes::Roots() {
    return World::Instance().Roots();
}

SceneObject* Scenes::FindObject(std::string_view name) {
    return FindActive(Roots(), name);
}

void Scenes::CarryOutLoad() {
    if (requestedName.empty()) return;
    // Cleared before the build, so a load asked for by the builder or a listener is kept for the
    // next call.
    std::string name = std::exchange(requestedName, {});

    // False spares the roots kept across scenes. The sweep finishes the old scene before any of
    // the new one is made.
    World::Instance().DoomRoots(false);
    World::Instance().Sweep();

    activeName = std::move(name);
    Guarded([] { Wire(builders.at(activeName)); });
    OnLoaded().Raise(activeName);
}

}  // namespace huevella
