#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace huevella::tools {

/// A text file that has been read.
struct TextAsset {
    std::string text;
};

/// Lists the drawing commands of a document of SVG paths in the log.
class SVGTool final : public Component {
public:
    TextAsset svgDataJsonAsset;
    /// Nothing is placed in the scene, so these two have no effect.
    float scaleFactor = 0.1f;
    Vec2 offsetPosition{};

    /// One line for each move, line, cubic curve and close. It throws at the first fault.
    void ParseSVGToScene() const;
};

}  // namespace huevella::tools
