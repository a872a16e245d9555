#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/level/PictureMetrics.h"
#include "gameplay/painting/StrokeMesh.h"

namespace huevella {

class Camera;
class ColorArea;
class Material;
class MeshFilter;
class MeshRenderer;
class RenderTexture;
class RenderTextureToMesh;

/// Runs the turn of one area: three swatches, strokes in the picked colour, and the fill once
/// enough is covered. Strokes collect in a screen-sized texture that is masked to the area.
class PaintController final : public Component {
public:
    /// The share of an area's sample points that may be left when the fill is offered.
    static constexpr float DEFAULT_RATIO_CHECK_COMPLETE = PictureMetrics::UNPAINTED_SHARE;
    static constexpr int SWATCH_COUNT = 3;

    std::shared_ptr<Material> brushMaterial;
    /// The areas make their backgrounds from copies of it.
    std::shared_ptr<Material> paintBackgroundMaterial;
    std::shared_ptr<Material> blinkingMaterial;
    /// Draws strokes into the paint texture.
    std::shared_ptr<Material> brushMaterialNonStencil;
    /// The paint quad's: it shows the paint texture where the current area has left its mark.
    std::shared_ptr<Material> paintMeshMaterialStencil;
    Handle<RenderTextureToMesh> renderTextureToMesh;
    Handle<Camera> mainCamera;
    /// Shows a mesh in the picked colour, at the current area's order. Strokes do not go through
    /// it.
    Handle<MeshRenderer> drawMeshRenderer;
    Handle<MeshFilter> drawMeshFilter;
    /// The brush's diameter in world units. The level's multiplier is applied at the start.
    float lineWidth = PictureMetrics::BRUSH_WIDTH;

    /// Raised with the area's index, one frame after it is filled.
    Event<int> OnCompleteColor;

    /// Marks the current area in the stencil, and makes it white.
    const std::shared_ptr<Material>& PaintMeshMaterial() const { return tempPaintMeshMaterial; }
    const std::shared_ptr<Material>& PaintBackgroundMaterial() const {
        return paintBackgroundMaterial;
    }
    const std::shared_ptr<Material>& BlinkingMaterial() const { return blinkingMaterial; }

    /// Gives every area the sample points at which it is the top-most one.
    void CalculateAllAreaPoints();
    /// Starts an area's turn with newly shuffled swatches. A preloaded one is filled at once.
    void SetupColor(ColorArea& colorArea, int index, bool isPreload);
    /// Picks the swatch in that slot.
    void ColorButtonClicked(int btnId);
    void ChangePaintColor(Color color);
    /// For the pen: the finger has come down on the picture in this turn.
    void NotifyPress() { isPressFirstEachColor = true; }

    /// Fills the area with the picked colour. It does nothing unless the area is being painted.
    void FillAreaWithColor();
    /// The same, one frame later.
    void DelayFillAreaWithColor();
    /// Takes the turn back: the area is white, the paint gone, and no swatch picked.
    void ResetMesh();
    /// Ends the turn where it is; a fill that has not been reported yet no longer will be.
    void StopPainting();

    /// Lays the paint texture and its quad over the view at which the camera will come to rest.
    void RecalculateTransformer();
    void ClearRenderTexture();
    /// Does nothing: an area's edge only acts while that area is being painted.
    void DisableAllColorAreaColliders() {}

    /// Keeps the order of the rest. An index outside the list is passed over.
    static void RemoveElementsByIndices(std::vector<Vec2>& vectorList,
                                        std::vector<int> indicesToRemove);
    /// The indices of the points within `radius` of any point of the segment, as far as the brush
    /// paints it.
    static std::vector<int> PointsInReach(std::span<const Vec2> points, Vec2 start, Vec2 end,
                                          float radius);
    /// Whether the fill may be offered with `left` of the turn's `original` sample points
    /// unpainted. An area without any may be filled as soon as it is touched.
    static bool IsCoveredEnough(std::size_t left, std::size_t original, float ratio);

    Handle<ColorArea> CurrentColorArea() const { return currentColorArea; }
    /// The slot of the area's own colour.
    int RightColorId() const { return rightColorId; }
    /// From a pick until the fill, an undo or the end of play.
    bool IsPainting() const { return enablePaint; }
    bool HasSelectColor() const { return hasSelectColor; }
    Color SelectedColor() const { return selectedColor; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAfterUpdate() override;

private:
    void DealSwatches();
    void SetAreaPoints();
    void MakeMaterials();
    void CreateNewSegment(Vec2 tip);
    void CheckAreaPoints(Vec2 start, Vec2 end, float radius);
    void DestroyMesh();
    Routine CompleteColorArea();
    Routine FillNextFrame();

    Handle<ColorArea> currentColorArea;
    int colorAreaIndex = 0;
    std::vector<Color> colorList;
    int rightColorId = 0;
    Color selectedColor;
    bool hasSelectColor = false;
    std::size_t runtimeOriginalAreaPointsCount = 0;
    float ratioToCheckComplete = 0;
    RoutineHandle completion;

    bool enablePaint = false;
    bool isPressFirstEachColor = false;
    bool isFirstClick = false;
    Vec2 previousMousePosition{};
    /// The segments that are still growing. The texture keeps the older ones.
    std::vector<DrawSegement> tempDrawSegments;
    StrokeMesh stroke;

    std::shared_ptr<Material> tempPaintMeshMaterial;
    std::shared_ptr<Material> tempBrushMaterial;
    std::shared_ptr<RenderTexture> _renderTexture;
    /// From the world to the paint texture's pixels, and from those to the whole of it.
    Mat4 transformationMatrix{1};
    Mat4 projectionMatrix{1};
};

}  // namespace huevella
