/*
 * Runs the painting of one area at a time, from the choice of colour to the filled shape.
 * SetupColor opens a turn and deals the swatches, and ColorButtonClicked prepares the materials
 * and allows strokes. While the finger is held, OnUpdate turns pen movement into segments and
 * strikes covered sample points off the area's list; OnAfterUpdate draws the segments into a
 * render texture that keeps the paint. FillAreaWithColor closes the turn and reports it a frame
 * later, while ResetMesh abandons it. Both go through StopPainting.
 */
#include "gameplay/painting/PaintController.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "data/state/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Immediate.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Screen.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/drawing/TouchController.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/ColoringUtils.h"
#include "gameplay/painting/RenderTextureToMesh.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

constexpr int SAMPLES_PER_PIXEL = 4;

GameplayController& Game() {
    return *GameplayController::Instance;
}

bool IsPointInRange(Vec2 center, Vec2 point, float radius) {
    return glm::distance(center, point) <= radius;
}

/// Whether the point lies within `radius` of the stretch between the ends, the ends left out.
bool IsPointNearStretch(Vec2 start, Vec2 end, Vec2 point, float radius) {
    const Vec2 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    // A mere dot has no stretch, and its zero length must not reach the division below.
    // PointsInReach still covers it through its ends.
    if (lengthSquared == 0) return false;
    // How far along the segment the nearest point lies. From (0, 0) to (4, 0), the point (1, 0.5)
    // gives 4 / 16 = 0.25, so the distance is measured from (1, 0) and is 0.5.
    const float share = glm::dot(point - start, along) / lengthSquared;
    return share > 0 && share < 1 && IsPointInRange(start + share * along, point, radius);
}

}  // namespace

void PaintController::OnStart() {
    brushMaterial->SetInt("_Cull", 0);
    _renderTexture =
        std::make_shared<RenderTexture>(Screen::Width(), Screen::Height(), SAMPLES_PER_PIXEL);
    // The width is multiplied in place, so this must happen only once for each controller.
    if (const auto& level = Game().levelController) lineWidth *= level->brushSizeMultiplier;
    renderTextureToMesh->SetMainCamera(mainCamera);
    renderTextureToMesh->SetMainTexture(_renderTexture);
}

void PaintController::CalculateAllAreaPoints() {
    PolygonUtilities::GetAllPointsInsideMultiplePolygons(Game().colorAreaList,
                                                         PictureMetrics::SAMPLE_SPACING);
}

void PaintController::RecalculateTransformer() {
    const Rect view = Game().gameCameraController->SettledView();
    const Vec2 pixels = Screen::Size();
    // Strokes are in world units and the texture is in pixels. With 1000 pixels across a view 10
    // units wide and centred on x = 2, a unit is 100 pixels. The left edge, x = -3, becomes -300 +
    // 500 = 200, which is also where the projected rectangle starts.
    const float pixelsPerUnit = pixels.x / view.Width();
    transformationMatrix =
        glm::scale(glm::translate(Mat4(1), Vec3(pixels * 0.5f, 0)), Vec3(pixelsPerUnit));
    projectionMatrix =
        Immediate::Orthographic(Rect::FromSize(view.Center() * pixelsPerUnit, pixels));
    renderTextureToMesh->Cover(view);
}

void PaintController::ClearRenderTexture() {
    // There is no texture until OnStart has run.
    if (_renderTexture) ColoringUtils::ClearRenderTexture(*_renderTexture);
}

// The start of a turn

void PaintController::SetupColor(ColorArea& colorArea, int index, bool isPreload) {
    GameData::isInDrawPart = false;
    // Set before the calls below, because DealSwatches and SetAreaPoints read the area from here.
    currentColorArea = colorArea;
    colorAreaIndex = index;
    hasSelectColor = false;
    Game().penController->SetColorDrawState(false);
    DealSwatches();

    if (isPreload) {
        // A preloaded area appears in its own colour at once, and the camera is not moved to it.
        colorArea.ToggleFillMaterial(colorArea.rightColor);
    } else {
        colorArea.ToggleBlinkingMaterial();
    }
    drawMeshRenderer->sortingOrder = colorArea.sortingOrder;
    renderTextureToMesh->SetSortingOrder(colorArea.sortingOrder);
    // A multiplier of 2 halves the share that may stay unpainted, so the area must be covered more
    // fully.
    ratioToCheckComplete = DEFAULT_RATIO_CHECK_COMPLETE / colorArea.areaPointMultiplier;
    SetAreaPoints();
    if (GameData::isGallery && !isPreload) {
        Game().gameCameraController->FocusOnPoints(colorArea.boundaryPoints);
    }
}

void PaintController::DealSwatches() {
    rightColorId = Random::Int(0, SWATCH_COUNT);
    colorList = {currentColorArea->otherColor1, currentColorArea->otherColor2};
    // The two decoys are already in the list, so the right colour can go before, between or after
    // them. An id of 1 puts it in the middle.
    colorList.insert(colorList.begin() + rightColorId, currentColorArea->rightColor);

    GameplayUIController::Instance->ToggleColorSelectPanel(true);
    GameplayUIController::Instance->SetupColorSelect(colorList);
    Game().tutorialController->StartColorSelectTutorial();
    Game().tutorialController->MoveHandToColorSelect(rightColorId);
}

void PaintController::SetAreaPoints() {
    // Strokes shrink this same list, so its size is noted at the start of the turn as the whole
    // against which coverage is measured.
    runtimeOriginalAreaPointsCount = currentColorArea->runtimeAreaPoints.size();
}

void PaintController::ColorButtonClicked(int btnId) {
    GameplayController& game = Game();
    // A finger that came down on a swatch may be lifted after an undo or a skip has ended the turn.
    if (!game.IsPlaying() || game.penController->CurrentPenMode() != PenMode::Color) return;

    SoundManager::Instance->PlaySFX(SoundName::SFX_SELECT_COLOR);
    if (btnId == rightColorId) currentColorArea->isRightColor = true;
    GameplayUIController::Instance->ToggleColorSelectPanel(false);
    game.tutorialController->StopColorSelectTutorial();
    game.tutorialController->StartColorFillTutorial();

    // The new materials have to exist before ChangePaintColor tints them, and that in turn sets
    // the `selectedColor` that the pen is given.
    MakeMaterials();
    ChangePaintColor(colorList.at(btnId));
    game.penController->SetColorDrawState(true);
    game.penController->ChangePenColor(selectedColor);
    currentColorArea->TogglePaintMaterial();
    renderTextureToMesh->SetVisible(true);
    ClearRenderTexture();
    RecalculateTransformer();
    // Makes the first stroke start at the pen instead of where the previous turn ended.
    isFirstClick = true;
    enablePaint = true;
    hasSelectColor = true;
}

void PaintController::ChangePaintColor(Color color) {
    selectedColor = color;
    for (const auto& material :
         {tempBrushMaterial, brushMaterialNonStencil, paintMeshMaterialStencil}) {
        // A material that has not been made yet is passed over.
        if (material) material->SetColor("_Color", color);
    }
}

void PaintController::MakeMaterials() {
    tempPaintMeshMaterial = std::make_shared<Material>("Custom/PaintMeshShader");
    tempBrushMaterial = std::make_shared<Material>("Custom/BrushMaterial");
    for (const auto& material :
         {tempPaintMeshMaterial, paintMeshMaterialStencil, tempBrushMaterial}) {
        // The area's sorting order doubles as its stencil value, which ties these materials to
        // this area. `paintMeshMaterialStencil` is not made here, so it must already be there.
        // `brushMaterialNonStencil` is left out, as it draws into the texture.
        material->SetInt("_StencilRef", currentColorArea->sortingOrder);
    }
    drawMeshRenderer->material = tempBrushMaterial;
}

// Strokes

void PaintController::OnUpdate() {
    if (!enablePaint || !isPressFirstEachColor || !Game().touchController->IsHolding()) return;

    const Vec2 tip = Game().penController->PenPosition();
    if (std::exchange(isFirstClick, false)) {
        // The first segment has no length, so a press without movement already leaves a dot and
        // covers points. The tip then equals the previous position, and the test below waits for
        // real movement before it ends the lesson.
        previousMousePosition = tip;
        CreateNewSegment(tip);
    }
    if (tip != previousMousePosition) {
        CreateNewSegment(tip);
        Game().tutorialController->StopColorFillTutorial();
    }
}

void PaintController::CreateNewSegment(Vec2 tip) {
    tempDrawSegments.emplace_back(previousMousePosition, tip);
    CheckAreaPoints(previousMousePosition, tip, lineWidth * 0.5f);
    previousMousePosition = tip;
}

void PaintController::CheckAreaPoints(Vec2 start, Vec2 end, float radius) {
    std::vector<Vec2>& points = currentColorArea->runtimeAreaPoints;
    // Only points still unpainted remain in the list, so going over the same place twice does not
    // count twice.
    RemoveElementsByIndices(points, PointsInReach(points, start, end, radius));

    if (!IsCoveredEnough(points.size(), runtimeOriginalAreaPointsCount, ratioToCheckComplete)) {
        return;
    }
    // Once enough is covered, every further segment of the turn gets here again, so both calls
    // must bear repeating.
    GameplayUIController::Instance->ToggleConfirmColorFillBtn(true);
    Game().tutorialController->StartColorCompleteTutorial();
}

void PaintController::RemoveElementsByIndices(std::vector<Vec2>& vectorList,
                                              std::vector<int> indicesToRemove) {
    std::ranges::sort(indicesToRemove);
    // In one pass: a fast stroke takes hundreds of points out of many thousands.
    auto doomed = indicesToRemove.begin();
    std::size_t kept = 0;
    for (int i = 0; i < std::ssize(vectorList); ++i) {
        while (doomed != indicesToRemove.end() && *doomed < i) ++doomed;
        // Survivors move forward in their old order. Taking indices 2 and 0 out of a, b, c, d
        // leaves b, d. Repeated indices do no harm, since the loop above skips those already
        // passed. `kept` never overtakes `i`, so no unread point is overwritten.
        if (doomed == indicesToRemove.end() || *doomed != i) vectorList[kept++] = vectorList[i];
    }
    vectorList.resize(kept);
}

std::vector<int> PaintController::PointsInReach(std::span<const Vec2> points, Vec2 start, Vec2 end,
                                                float radius) {
    std::vector<int> covered;
    for (int i = 0; i < std::ssize(points); ++i) {
        // The reach is a band with round ends: a circle about each end, and the stretch between
        // them.
        if (IsPointInRange(start, points[i], radius) || IsPointInRange(end, points[i], radius) ||
            IsPointNearStretch(start, end, points[i], radius)) {
            covered.push_back(i);
        }
    }
    return covered;
}

bool PaintController::IsCoveredEnough(std::size_t left, std::size_t original, float ratio) {
    // An area may be too thin to hold a single sample point.
    if (original == 0) return true;
    // With 200 points and a ratio of 0.2, 30 left is enough (0.15) and 50 is not (0.25).
    return ratio >= static_cast<float>(left) / static_cast<float>(original);
}

void PaintController::OnAfterUpdate() {
    // A segment starts at 0.5 and gains the frame's time, so it is redrawn, ever wider, for about
    // half a second. After that it can go, because its paint stays in the texture.
    std::erase_if(tempDrawSegments, [](const DrawSegement& segment) { return segment.t >= 1; });
    if (tempDrawSegments.empty()) return;
    // A single dot does not count as drawing yet; it takes two live segments.
    if (tempDrawSegments.size() > 1) GameData::isInDrawPart = true;

    stroke.ClearMesh();
    for (DrawSegement& segment : tempDrawSegments) {
        stroke.AddLineToTempMesh(segment, lineWidth);
        segment.t += Clock::DeltaSeconds();
    }
    Mesh mesh;
    stroke.CopyTo(mesh);
    // The texture is not cleared first, so each frame adds to the paint already there.
    ColoringUtils::DrawMeshIntoRT(*_renderTexture, transformationMatrix, projectionMatrix, mesh,
                                  *brushMaterialNonStencil);
}

// The end of a turn

void PaintController::FillAreaWithColor() {
    // StopPainting clears this flag, so a second confirmation, or a delayed fill that arrives
    // after a reset, does nothing.
    if (!enablePaint) return;
    // This also stops `completion`, so it has to come before the new routine is stored there.
    StopPainting();
    GameplayUIController::Instance->HideConfirmButton();
    currentColorArea->runtimeAreaPoints.clear();
    currentColorArea->ToggleFillMaterial(selectedColor);
    completion = StartRoutine(CompleteColorArea());
}

Routine PaintController::CompleteColorArea() {
    // ResetMesh can still stop the routine during this frame, and then neither the sound nor the
    // event follows.
    co_await NextFrame();
    SoundManager::Instance->PlaySFX(SoundName::SFX_COLOR_COMPLETED);
    OnCompleteColor.Raise(colorAreaIndex);
}

void PaintController::DelayFillAreaWithColor() {
    // This routine is not kept, so StopPainting cannot stop it; the check in FillAreaWithColor
    // decides whether it still applies.
    StartRoutine(FillNextFrame());
}

Routine PaintController::FillNextFrame() {
    co_await NextFrame();
    FillAreaWithColor();
}

void PaintController::ResetMesh() {
    // Strokes are stopped and dropped before the texture is cleared, so that none of them is drawn
    // into it again.
    StopPainting();
    hasSelectColor = false;
    currentColorArea->ShowWhiteFillArea();
    drawMeshFilter->mesh = nullptr;
    ClearRenderTexture();
}

void PaintController::StopPainting() {
    // A completion still waiting for its frame would otherwise report an area whose turn was
    // undone.
    completion.Stop();
    enablePaint = false;
    isPressFirstEachColor = false;
    DestroyMesh();
    renderTextureToMesh->SetVisible(false);
}

void PaintController::DestroyMesh() {
    // OnAfterUpdate does not look at `enablePaint`, so segments left here would go on being drawn
    // after the turn. The paint already in the texture is not touched.
    tempDrawSegments.clear();
    stroke.ClearMesh();
}

}  // namespace huevella
