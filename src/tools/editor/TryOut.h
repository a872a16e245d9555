#pragma once

#include <span>
#include <string_view>

namespace huevella {
class SceneObject;
}

namespace huevella::tools {

/// A small scene in which to see one component at work. The camera sees 6 by 8 units.
struct TryOut {
    /// That of the component.
    const char* name;
    /// What the user is to do, or will see.
    const char* hint;
    /// It is given a new object for the component.
    void (*build)(SceneObject& object);
    bool showsWires = false;

    static std::span<const TryOut> All();
    /// Throws when there is no such scene.
    static const TryOut& Named(std::string_view name);
};

}  // namespace huevella::tools
