#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella::tools {

/// What the editor lays over the scene. Positions and sizes are in the world.
class Markers {
public:
    virtual void Dot(Vec3 position, float radius, Color color) = 0;
    virtual void Segment(Vec3 from, Vec3 to, Color color) = 0;
    /// Centred on the position.
    virtual void Label(Vec3 position, std::string_view text, Color color) = 0;

protected:
    ~Markers() = default;
};

/// A component derives from this to hear from the editor. Nothing else calls these.
class EditorHooks {
public:
    virtual void OnFieldEdited() {}
    virtual void OnDrawMarkers(Markers& /*markers*/) {}

protected:
    ~EditorHooks() = default;
};

}  // namespace huevella::tools
