#pragma once

#include "engine/render/MeshRenderer.h"

// Components that can be placed in a scene, and do nothing there.
namespace huevella::tools {

class TEST final : public Component {};
class TestScript final : public Component {};
class ButtonSound final : public Component {};
class Special final : public Component {};
class ToolPen final : public Component {};
class ObjectSelectionDetector final : public Component {};
class GlitterController final : public Component {};
class MeshFrom2DPoints final : public Component {};
class PaintBrush final : public Component {};

/// Holds the two renderers that `SpriteMaskTest` colours.
class TestColorArea final : public Component {
public:
    Handle<MeshRenderer> color1;
    Handle<MeshRenderer> color2;
};

}  // namespace huevella::tools
