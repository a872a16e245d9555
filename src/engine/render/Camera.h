#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace huevella {

class RenderTexture;

/// An orthographic view along its object's +Z. A running camera without a target draws to the
/// screen in every frame; one with a target draws only when told to `Render`.
class Camera : public Component {
public:
    Camera();
    Camera(const Camera&) = delete;
    ~Camera() override;

    /// The oldest running camera that draws to the screen, or null.
    static Camera* Main();
    /// The running cameras that draw to the screen, oldest first, as they do so.
    static std::vector<Camera*> OnScreen();

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// It sees objects whose distance along its view is from `nearClip` to `farClip`.
    float nearClip = 0.3f;
    float farClip = 1000;
    LayerMask layers = ALL_LAYERS;
    /// What it clears to. Without one it draws over what is there.
    std::optional<Color> background = WHITE;
    std::shared_ptr<RenderTexture> target;

    /// The size of its target or of the screen.
    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;

    /// The point that shows at a pixel, `distance` in front of the camera.
    Vec3 ScreenToWorld(Vec2 pixel, float distance = 0) const;
    Vec2 WorldToScreen(Vec3 point) const;
    float DistanceTo(Vec3 point) const;

    Mat4 WorldToCamera() const;
    Mat4 Projection() const;

    /// Draws what it sees into its target, now. Throws when it has none.
    void Render();
};

}  // namespace huevella
