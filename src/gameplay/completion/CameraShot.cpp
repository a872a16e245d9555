/*
 * Renders the finished picture through a camera spawned for the purpose into a square texture. The
 * pixels are read back once, stored as the picture's PNG snapshot, and then made into the share
 * image with the logo. The corners and the centre must be set before a capture.
 */
#include "gameplay/completion/CameraShot.h"

#include <algorithm>

#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "gameplay/completion/MediaSharing.h"
#include "gameplay/completion/TextureCombiner.h"
#include "gameplay/painting/ColoringUtils.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

constexpr Vec3 CAMERA_START{0, 2, -10};
/// At the size that the camera's template has.
constexpr float MARGIN_PIXELS = 15;

}  // namespace

void CameraShot::CaptureScreenshot() {
    captureCamera = Spawn(Templates::Load(CAMERA_TEMPLATE_PATH)).Get<Camera>();
    renderTexture = std::make_shared<RenderTexture>(CAPTURE_PIXELS, CAPTURE_PIXELS);
    captureCamera->target = renderTexture;
    captureCamera->layers = pictureLayer;
    captureCamera->Object().SetPosition(CAMERA_START);

    SetCameraForBounds(topLeft, bottomRight, centerPoint);
    CaptureAndSaveImage();
}

void CameraShot::SetCameraForBounds(Vec2 corner, Vec2 oppositeCorner, Vec2 center) {
    Camera& camera = *captureCamera;
    // Turns the pixels into world units by the camera's current size, which is half the height of
    // its view. At a size of 5 the margin is 15 / 384 * 10, about 0.39, shared by both sides. A
    // second call on the same camera would start from the changed size.
    const float margin = MARGIN_PIXELS / CAPTURE_PIXELS * camera.orthographicSize * 2;
    const Vec2 span = glm::abs(oppositeCorner - corner) + margin;
    // The target is square, so half of the longer side is enough for both.
    camera.orthographicSize = std::max(span.x, span.y) / 2;
    // Keeps the Z, so that the camera stays in front of the picture.
    camera.Object().SetPosition({center, camera.Object().Position().z});
}

void CameraShot::CaptureAndSaveImage() {
    ColoringUtils::ClearRenderTexture(*renderTexture);
    captureCamera->Render();
    // Without its target it would draw to the screen.
    captureCamera->SetEnabled(false);
    captureCamera->target = nullptr;

    Bitmap picture = renderTexture->Read();
    // The snapshot has to be encoded first, because the bitmap is moved away into the share image
    // below.
    DataManager::SaveCurrentBinaryDataForPicture(GameData::CurrentPicture->Id(),
                                                 EncodePng(picture));
    combinedTexture = TextureCombiner::MakeShareImage(std::move(picture), *logoTexture);
    GameplayController::Instance->mediaSharing->pictureTexture = combinedTexture;
}

}  // namespace huevella
