/*
 * Describes the authoring components to the editor by tying text names to C++ members. Each With
 * makes a field reachable by name, and each Does makes a command reachable by its label, the text
 * a user passes to --command. Where a function does not take the component itself, a small adapter
 * here finds the mesh on the component's object and passes that on. AuthoringTypes gathers the
 * descriptions into one list.
 */
#include "engine/core/Log.h"
#include "tools/editor/ComponentType.h"
#include "tools/export/MeshExporter.h"
#include "tools/export/ObjectScreenshot.h"
#include "tools/level/ColorAreaCommands.h"
#include "tools/level/ColorAreaMesh.h"
#include "tools/level/LevelCommands.h"
#include "tools/support/MeshServices.h"
#include "tools/support/VectorText.h"

namespace huevella::tools {
namespace {

// The using directive stays inside the function, so the command names of areas and levels do not
// mix in this file.
ComponentType AreaType() {
    using namespace ColorAreaCommands;
    // A label need not match its function: "Reset BoundaryPoints" runs SetBoundaryPoints and
    // "Visualize Boundary Points" runs ContextMenu. Change a label and command lines that use it
    // no longer find the command. The last entry spells out its argument types because it takes
    // three colours besides the area.
    return Describe<ColorAreaConfig>("ColorAreaConfig")
        .With("boundaryPoints", &ColorAreaConfig::boundaryPoints)
        .With("rightColor", &ColorAreaConfig::rightColor)
        .With("otherColor1", &ColorAreaConfig::otherColor1)
        .With("otherColor2", &ColorAreaConfig::otherColor2)
        .With("sortingOrder", &ColorAreaConfig::sortingOrder)
        .With("tolerance", &ColorAreaConfig::tolerance)
        .With("startPosition", &ColorAreaConfig::startPosition)
        .With("areaPointMultiplier", &ColorAreaConfig::areaPointMultiplier)
        .Does("Reset BoundaryPoints", SetBoundaryPoints)
        .Does("Remove Last Duplicate Points", RemoveLastDuplicatePoints)
        .Does("Remove Points From Last", RemovePointsFromLast)
        .Does("Visualize Boundary Points", ContextMenu)
        .Does("Simplify Boundary Points", SimplifyBoundaryPoints)
        .Does("Set Start Position", SetStartPosition)
        .Does("RandomizeColor", RandomizeColor)
        .Does<Color, Color, Color>("SetColorAreaColor", SetColorAreaColor);
}

// Setting the field twice moves the same child instead of adding a second one. A value of (1, 2)
// puts it at (1, 2, 0).
void PlaceCenter(LevelController& level, Vec2 position) {
    if (!level.centerObj) level.centerObj = level.Object().CreateChild("Center");
    level.centerObj->SetPosition({position, 0});
}

ComponentType LevelType() {
    using namespace LevelCommands;
    // centerObj refers to an object, yet the user gives a position, so it goes through a setter
    // typed Vec2 instead of a member pointer.
    return Describe<LevelController>("LevelController")
        .With("pictureDescription", &LevelController::pictureDescription)
        .With("brushSizeMultiplier", &LevelController::brushSizeMultiplier)
        .WithSetter<Vec2>("centerObj", PlaceCenter)
        .Does("RemoveNullConfigs", RemoveNullConfigs)
        .Does("RemoveDuplicateColorAreas", RemoveDuplicateColorAreas)
        .Does("SimplifyAllColorAreas", SimplifyAllColorAreas)
        .Does("ListPointCount", ListPointCount)
        .Does("CreateADecor", CreateADecor);
}

// CalculateBounds takes bare vertices and returns its result, so this wrapper fetches them and
// logs the centre and size.
void LogBounds(ColorAreaMesh& tool) {
    const auto [center, size] = ColorAreaMesh::CalculateBounds(MeshOn(tool.Object()).Vertices());
    Log::Info("Centre {}, size {}", ToText(center), ToText(size));
}

// The measure is a template argument, so each use is a plain function that Does can take. Another
// measure fits if it is a float function of a const Mesh&.
template <float (*Measure)(const Mesh&)>
void LogArea(ColorAreaMesh& tool) {
    Log::Info("Area {}", ToText(Measure(MeshOn(tool.Object()))));
}

// The exporter only tells which object's mesh to write; the path is the command's argument.
void ExportTo(MeshExporter& exporter, const std::string& path) {
    MeshExporter::ExportMeshToObj(MeshOn(exporter.Object()), path);
}

}  // namespace

// The second argument of Describe is a function that sets up the component. For ObjectScreenshot
// it fills in the main camera, which the targetCamera field can replace. The order of With calls
// has no bearing on which member a name reaches.
std::vector<ComponentType> AuthoringTypes() {
    return {
        Describe<MeshExporter>("MeshExporter").Does<std::string>("ExportMeshToObj", ExportTo),
        Describe<ObjectScreenshot>(
            "ObjectScreenshot", [](ObjectScreenshot& tool) { tool.targetCamera = Camera::Main(); })
            .With("targetCamera", &ObjectScreenshot::targetCamera)
            .With("paddingFactor", &ObjectScreenshot::paddingFactor)
            .With("savePath", &ObjectScreenshot::savePath)
            .With("imageWidth", &ObjectScreenshot::imageWidth)
            .With("imageHeight", &ObjectScreenshot::imageHeight)
            .Does("Zoom", &ObjectScreenshot::Zoom)
            .Does("CaptureObjectAsImage", &ObjectScreenshot::CaptureObjectAsImage),
        AreaType(),
        LevelType(),
        Describe<ColorAreaMesh>("ColorAreaMesh")
            .Does("CalculateBounds", LogBounds)
            .Does("CalculateMeshArea", LogArea<ColorAreaMesh::CalculateMeshArea>)
            .Does("CalculateUVArea", LogArea<ColorAreaMesh::CalculateUVArea>),
        Describe<SVGTool>("SVGTool")
            .With("svgDataJsonAsset", &SVGTool::svgDataJsonAsset)
            .With("scaleFactor", &SVGTool::scaleFactor)
            .With("offsetPosition", &SVGTool::offsetPosition)
            .Does("ParseSVGToScene", &SVGTool::ParseSVGToScene),
    };
}

}  // namespace huevella::tools
