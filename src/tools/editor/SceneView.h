#pragma once

#include <string>

#include "engine/render/Drawable.h"

namespace huevella::tools {

/// What the editor lays over the scene. Polygon colliders are always outlined.
class SceneView final : public Drawable {
public:
    /// Those that components draw through their `EditorHooks`.
    bool showMarkers = true;
    /// The edges of every triangle of every mesh filter.
    bool showWires = false;
    std::string caption;

    /// Moves the main camera so that it sees all renderers and polygon colliders.
    static void FrameAll();

    bool IsOverlay() const override { return true; }
    void Draw(Painter& painter) override;
};

}  // namespace huevella::tools
