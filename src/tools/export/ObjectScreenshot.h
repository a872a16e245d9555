#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/Camera.h"

namespace huevella::tools {

/// Frames the colour areas of the open picture, and saves what the camera then sees.
class ObjectScreenshot final : public Component {
public:
    Handle<Camera> targetCamera;
    float paddingFactor = 1.1f;
    std::string savePath = "Assets/Screenshot.png";
    int imageWidth = 1024;
    int imageHeight = 1024;

    /// Both steps below, for the play loop's colour areas.
    void Zoom();

    /// Fits the points into the screen's shape without zooming in, and then goes one unit down and
    /// one closer.
    void ZoomToFitPointsWorldScale(std::span<const std::vector<Vec2>> pointSets);
    /// Writes an opaque PNG.
    void CaptureObjectAsImage();
};

}  // namespace huevella::tools
