#include "app/templates/PictureCaptureCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

void BuildPictureCaptureCamera(SceneObject& root) {
    root.name = "PictureCaptureCamera";
    auto& camera = root.Add<Camera>();
    // The capture sets its own size; this one only decides the margin around the picture.
    camera.orthographicSize = 5;
    camera.background = TRANSPARENT;
}

}  // namespace huevella
