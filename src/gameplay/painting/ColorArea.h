#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/geometry/PolygonData.h"

namespace huevella {

class ColorAreaConfig;
class EdgeCollider;
class Mesh;
class MeshFilter;
class MeshRenderer;

/// One area of the picture in play. Its one mesh is shown in three looks: the background, white
/// until it is filled; the pattern, while it waits for a colour; and the mask, while it is painted.
class ColorArea final : public Component, public SampledArea {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/ColorArea";

    /// Active while the area is painted. It gets the edge that keeps the pen's tip inside.
    Handle<SceneObject> draw;
    Handle<SceneObject> pattern;
    Handle<MeshFilter> backgroundMeshFilter;
    Handle<MeshFilter> drawMeshFilter;
    Handle<MeshFilter> patternMeshFilter;
    Handle<MeshRenderer> backgroundMeshRenderer;
    Handle<MeshRenderer> drawMeshRenderer;
    Handle<MeshRenderer> patternMeshRenderer;

    // What `Setup` takes from the config

    Handle<ColorAreaConfig> colorAreaConfig;
    Color rightColor;
    Color otherColor1;
    Color otherColor2;
    /// Kept with the rest of the config; nothing reads it.
    float tolerance = 0.01f;
    float areaPointMultiplier = 1;
    std::vector<Vec2> boundaryPoints;

    /// The player has picked the area's own colour for it.
    bool isRightColor = false;

    /// Builds the area anew, and makes it white. Its sample points stay as they are. A mesh that
    /// `MakeMesh` made from the config's points beforehand saves making it here.
    void Setup(ColorAreaConfig& config, std::shared_ptr<Mesh> mesh = nullptr);
    /// The mesh of an area within these points. Any thread may make one.
    static std::shared_ptr<Mesh> MakeMesh(std::span<const Vec2> boundaryPoints);

    /// Shows the pattern that asks for a colour.
    void ToggleBlinkingMaterial();
    /// Lets the paint show inside it, and fences the pen in.
    void TogglePaintMaterial();
    void ToggleFillMaterial(Color selectedColor);
    void ShowWhiteFillArea();
    /// Hides the pattern and the paint, and leaves the background as it is.
    void HideColorArea();

    void ChangeSortingOrder(int order);
    void SetRandomColors();
    static std::vector<Vec2> CalculateUvs(std::span<const Vec3> vertices);

private:
    void BuildMesh(std::shared_ptr<Mesh> mesh);
    void BuildEdge();
    void SetBackgroundColor(Color color);

    Handle<EdgeCollider> edgeCollider2D;
};

}  // namespace huevella
