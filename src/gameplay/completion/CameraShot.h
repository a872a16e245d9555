#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace huevella {

class Camera;
class RenderTexture;
class Texture;

/// Photographs the finished picture: once as its snapshot, and once as the image to share.
class CameraShot final : public Component {
public:
    /// The newest one.
    static inline Handle<CameraShot> Instance;

    static constexpr const char* CAMERA_TEMPLATE_PATH = "Prefabs/PictureCaptureCamera";
    static constexpr int CAPTURE_PIXELS = 384;

    std::shared_ptr<Texture> logoTexture;
    LayerMask pictureLayer = MaskOf(Layer::Picture);

    // Set these before a capture.

    /// The picture's smallest X and Y.
    Vec2 topLeft{};
    /// Its largest X and Y.
    Vec2 bottomRight{};
    Vec2 centerPoint{};
    Vec2 containerPosition{};

    /// The share image of the last capture.
    std::shared_ptr<Texture> combinedTexture;
    /// The camera of the last capture. It is switched off afterwards.
    Handle<Camera> captureCamera;

    /// Saves the current picture's snapshot, and hands its share image to `MediaSharing`.
    void CaptureScreenshot();

    // Its two steps

    /// Frames the box between two corners, with a small margin, so that its longer side fits.
    void SetCameraForBounds(Vec2 corner, Vec2 oppositeCorner, Vec2 center);
    void CaptureAndSaveImage();

protected:
    void OnCreate() override { Instance = this; }

private:
    std::shared_ptr<RenderTexture> renderTexture;
};

}  // namespace huevella
