/*
 * Keeps object recipes in a map by path and runs them on request. Spawn makes an empty object and
 * lets the recipe fill it inside Wire, while LoadLater delivers a copy of a recipe through a
 * signal.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <stdexcept>

#include "engine/async/MainThread.h"

namespace huevella {
namespace {

std::map<std::string, Template, std::less<>> templates;

}  // namespace

SceneObject& Spawn(const Template& recipe, SceneObject* parent) {
    SceneObject& root = parent ? parent->CreateChild() : SceneObject::Create();
    try {
        Wire([&] { recipe(root); });
    } catch (...) {
        // A recipe that throws leaves a half-filled object behind, so it goes before the error
        // travels on.
        root.Destroy();
        throw;
    }
    return root;
}

void Templates::Register(std::string path, Template recipe) {
    templates[std::move(path)] = std::move(recipe);
}

const Template& Templates::Load(std::string_view path) {
    const auto found = templates.find(path);
    if (found == templates.end()) {
        throw std::invalid_argument("There is no template \"" + std::string(path) + "\"");
    }
    return found->second;
}

Signal<Template> Templates::LoadLater(std::string_view path) {
    Signal<Template> loaded;
    // The lookup happens now, so an unknown path throws here and not through the signal.
    PostToMainThread({Process(), [loaded, recipe = Load(path)] { loaded.Complete(recipe); }});
    return loaded;
}

}  // namespace huevella
