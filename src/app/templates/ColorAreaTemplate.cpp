#include "app/templates/ColorAreaTemplate.h"

#include "engine/render/MeshRenderer.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameplayController.h"

namespace huevella {
namespace {

// Depth decides among equal sorting orders. The paint quad lies at 0, so from back to front come
// the backgrounds, the area whose turn it is, and its paint.
constexpr float BACKGROUND_DEPTH = 0.02f;
constexpr float CURRENT_DEPTH = 0.01f;

SceneObject& HiddenLook(SceneObject& root, std::string name) {
    SceneObject& look = root.CreateChild(std::move(name));
    look.SetPosition({0, 0, CURRENT_DEPTH});
    look.SetActive(false);
    return look;
}

}  // namespace

void BuildColorArea(SceneObject& root) {
    root.name = "ColorArea";
    root.SetPosition({0, 0, BACKGROUND_DEPTH});
    ColorArea& area = root.Add<ColorArea>();
    area.backgroundMeshFilter = root.Add<MeshFilter>();
    area.backgroundMeshRenderer = root.Add<MeshRenderer>();

    area.pattern = HiddenLook(root, "Pattern");
    area.patternMeshFilter = area.pattern->Add<MeshFilter>();
    area.patternMeshRenderer = area.pattern->Add<MeshRenderer>();
    if (const auto& painting = GameplayController::Instance->paintController) {
        area.patternMeshRenderer->material = painting->BlinkingMaterial();
    }

    area.draw = HiddenLook(root, "Draw");
    area.drawMeshFilter = area.draw->Add<MeshFilter>();
    area.drawMeshRenderer = area.draw->Add<MeshRenderer>();
}

}  // namespace huevella
