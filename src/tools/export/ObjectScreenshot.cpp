#include "tools/export/ObjectScreenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Screen.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/play/GameplayController.h"
#include "tools/support/Require.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

constexpr float CAMERA_DEPTH = -1318;

/// From outside its clip range a camera sees nothing, and would save a blank picture.
void RequireInRange(const Camera& camera, float distance, std::string_view isOrWouldBe) {
    // Written so that a distance that is no number fails too.
    if (distance >= camera.nearClip && distance <= camera.farClip) return;
    throw std::invalid_argument(
        fmt::format("targetCamera sees from {} to {} ahead, but the picture {} {} ahead",
                    camera.nearClip, camera.farClip, isOrWouldBe, distance));
}

}  // namespace

void ObjectScreenshot::Zoom() {
    std::vector<std::vector<Vec2>> pointSets;
    for (const auto& area :
         Require(GameplayController::Instance, "An open picture").colorAreaList) {
        pointSets.push_back(area->boundaryPoints);
    }
    ZoomToFitPointsWorldScale(pointSets);
    CaptureObjectAsImage();
}

void ObjectScreenshot::ZoomToFitPointsWorldScale(std::span<const std::vector<Vec2>> pointSets) {
    if (pointSets.empty()) return;
    if (pointSets.front().empty()) throw std::invalid_argument("The first area has no points");
    Rect box = Rect::At(pointSets.front().front());
    for (const std::vector<Vec2>& points : pointSets) {
        for (const Vec2 point : points) box.Include(point);
    }

    Camera& camera = Require(targetCamera, "targetCamera");
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float fit = paddingFactor * std::max(box.Width() / (2 * aspect), box.Height() / 2);
    const Vec3 down = camera.Object().Rotation() * Vec3(0, -1, 0);
    const Vec3 place = Vec3(box.Center(), CAMERA_DEPTH) + down;
    // From that far back a camera of ordinary range sees nothing.
    RequireInRange(
        camera, glm::dot(Vec3(box.Center(), 0) - place, camera.Object().Rotation() * Vec3(0, 0, 1)),
        "would be");
    camera.orthographicSize = std::max(fit, camera.orthographicSize) - 1;
    camera.Object().SetPosition(place);
}

void ObjectScreenshot::CaptureObjectAsImage() {
    if (std::max(imageWidth, imageHeight) > MAX_PNG_SIDE) {
        throw std::out_of_range(fmt::format("An image has at most {} pixels a side", MAX_PNG_SIDE));
    }
    Camera& camera = Require(targetCamera, "targetCamera");
    // The picture lies in the plane z = 0; this is how far along its view the camera meets it.
    const Vec3 forward = camera.Object().Rotation() * Vec3(0, 0, 1);
    RequireInRange(camera, (0 - camera.Object().Position().z) / forward.z, "is");
    const auto renderTexture = std::make_shared<RenderTexture>(imageWidth, imageHeight);
    camera.target = renderTexture;
    camera.Render();
    camera.target = nullptr;

    Bitmap image = renderTexture->Read();
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    WriteOrThrow(savePath, EncodePng(image));
    Log::Info("Screenshot saved to {}", savePath);
}

}  // namespace huevella::tools
