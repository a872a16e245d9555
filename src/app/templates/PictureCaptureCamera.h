#pragma once

namespace huevella {

class SceneObject;

/// The camera that photographs a finished picture.
void BuildPictureCaptureCamera(SceneObject& root);

}  // namespace huevella
