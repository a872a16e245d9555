/*
 * Describes the experimental components, from those with fields and commands down to those known
 * by name alone, which offer nothing to set or run through this list. Some need more than their
 * own object to work, and get it from a setup function: a camera for the pens, a staged play loop
 * or staged popups for others. Free functions that belong to no component are offered through
 * Helper, an empty component that gives their commands something to hang on.
 */
#include "tools/editor/ComponentType.h"
#include "tools/editor/GameStage.h"
#include "tools/experiments/DebugAids.h"
#include "tools/experiments/MeshExperiments.h"
#include "tools/experiments/Placeholders.h"
#include "tools/experiments/PointerExperiments.h"
#include "tools/experiments/TextureExperiments.h"

namespace huevella::tools {
namespace {

/// Carries the commands of helpers that are no components themselves.
class Helper final : public Component {};

}  // namespace

// Helper is described twice, as "DebugObjectUtility" and as "Clipboard". Both have the same C++
// type, so only the name tells them apart, and code that looks a description up by type could not
// choose between them. A further group of free functions can be added in the same way, under a
// name of its own.
std::vector<ComponentType> ExperimentTypes() {
    // Entries depend on each other and on their setup. SpriteMaskTest spawns colorAreaObj and
    // needs a TestColorArea on the new object with both color1 and color2 filled in, which is why
    // those two are fields here. LogRectTransform reads the camera of the running
    // GameplayController, hence StagePlayLoop for DebugObjectSnapper. TestPopup opens the pen
    // shop, hence StagePopups. The two pens get the same main camera under different member names,
    // mainCamera and mainCam, so their setup functions cannot be swapped.
    return {
        Describe<TESTCombineMesh>("TESTCombineMesh")
            .With("meshFilters", &TESTCombineMesh::meshFilters)
            .Does("TEST", &TESTCombineMesh::TEST),
        Describe<CreateMeshFromPolygon>("CreateMeshFromPolygon")
            .Does<Color>("Create", &CreateMeshFromPolygon::Create),
        Describe<SimplifyMeshComponent>("SimplifyMeshComponent")
            .With("quality", &SimplifyMeshComponent::quality)
            .Does("Simplify", &SimplifyMeshComponent::Simplify),
        Describe<SpriteMaskTest>("SpriteMaskTest")
            .With("backgroundMaterial", &SpriteMaskTest::backgroundMaterial)
            .With("textureMaterial", &SpriteMaskTest::textureMaterial)
            .With("colorAreaObj", &SpriteMaskTest::colorAreaObj)
            .With("i", &SpriteMaskTest::i)
            .Does("CreateNewMesh", &SpriteMaskTest::CreateNewMesh),
        Describe<TestColorArea>("TestColorArea")
            .With("color1", &TestColorArea::color1)
            .With("color2", &TestColorArea::color2),

        Describe<TestPen>("TestPen", [](TestPen& pen) { pen.mainCamera = Camera::Main(); })
            .With("mainCamera", &TestPen::mainCamera)
            .With("penTipRigidbody", &TestPen::penTipRigidbody)
            .With("penMoveSpeed", &TestPen::penMoveSpeed),
        Describe<TestPenMove>("TestPenMove", [](TestPenMove& pen) { pen.mainCam = Camera::Main(); })
            .With("mainCam", &TestPenMove::mainCam),
        Describe<TestDistributePoint>("TestDistributePoint")
            .With("polygonCollider2D", &TestDistributePoint::polygonCollider2D)
            .With("pointSpacing", &TestDistributePoint::pointSpacing)
            .With("pointPrefab", &TestDistributePoint::pointPrefab),

        Describe<TestGraphicRT>("TestGraphicRT")
            .With("standardBrushMaterial", &TestGraphicRT::standardBrushMaterial)
            .With("renderTexture", &TestGraphicRT::renderTexture),
        Describe<TestGraphic>("TestGraphic")
            .With("mesh", &TestGraphic::mesh)
            .With("randomMaterial", &TestGraphic::randomMaterial)
            .With("numTriangles", &TestGraphic::numTriangles)
            .With("renderTexture", &TestGraphic::renderTexture),
        Describe<ApplyRenderTextureToMeshFilter>("ApplyRenderTextureToMeshFilter")
            .With("material", &ApplyRenderTextureToMeshFilter::material)
            .With("testGraphic", &ApplyRenderTextureToMeshFilter::testGraphic),
        Describe<DrawMeshToRenderTexture>("DrawMeshToRenderTexture")
            .With("customMaterial", &DrawMeshToRenderTexture::customMaterial)
            .With("renderTexture", &DrawMeshToRenderTexture::renderTexture),

        Describe<DebugObjectSnapper>("DebugObjectSnapper",
                                     [](DebugObjectSnapper&) { StagePlayLoop(); })
            .Does("LogSpriteRendererInfo", &DebugObjectSnapper::LogSpriteRendererInfo)
            .Does("LogMeshRenderInfo", &DebugObjectSnapper::LogMeshRenderInfo)
            .Does("LogPolylineInfo", &DebugObjectSnapper::LogPolylineInfo)
            .Does("LogRectTransform", &DebugObjectSnapper::LogRectTransform),
        Describe<TestPopup>("TestPopup", [](TestPopup&) { StagePopups(); })
            .Does("Test", &TestPopup::Test),
        Describe<Helper>("DebugObjectUtility")
            .Does<Vec3, std::string>("CreatePoint",
                                     [](Helper&, Vec3 position, std::string name) {
                                         // The name arrives by value and is moved on, which spares
                                         // a copy. CreatePoint catches and logs standard
                                         // exceptions itself, so a marker that cannot be made does
                                         // not make this command throw.
                                         DebugObjectUtility::CreatePoint(position, std::move(name));
                                     }),
        Describe<Helper>("Clipboard")
            .Does("CopyToClipboard", [](Helper&) { Clipboard::CopyToClipboard(); }),

        Describe<TEST>("TEST"),
        Describe<TestScript>("TestScript"),
        Describe<ButtonSound>("ButtonSound"),
        Describe<Special>("Special"),
        Describe<ToolPen>("ToolPen"),
        Describe<ObjectSelectionDetector>("ObjectSelectionDetector"),
        Describe<GlitterController>("GlitterController"),
        Describe<MeshFrom2DPoints>("MeshFrom2DPoints"),
        Describe<PaintBrush>("PaintBrush"),
    };
}

}  // namespace huevella::tools
