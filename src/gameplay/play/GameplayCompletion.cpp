// The part of `GameplayController` that frames the finished picture and takes its snapshot.

#include <algorithm>
#include <utility>

#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/shapes/Line.h"
#include "engine/shapes/Polyline.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "gameplay/completion/CameraShot.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/pens/PopupUnlockPen.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"
#include "shell/popups/PopupRate.h"

namespace huevella {
namespace {

constexpr int PICTURES_BEFORE_RATING = 3;
constexpr float PEN_READY_SHARE = 0.99f;

constexpr float FLY_IN_DELAY_SECONDS = 0.25f;
constexpr float FLY_IN_SECONDS = 1;
/// Behind the camera.
constexpr Vec3 PARKING_PLACE{0, 0, -2600};
constexpr int LINE_ORDER_ABOVE_AREA_COUNT = 102;
constexpr int ORDER_WITHOUT_DECOR = 999;

void Lift(Renderer& piece, int sortingOrder) {
    piece.sortingLayer = SortingLayer::UI;
    piece.sortingOrder = sortingOrder;
}

/// Returns the highest sorting order among them.
int LiftAreas(const std::vector<Handle<ColorArea>>& areas) {
    // The canvas has order 0, so no area may stay below that.
    int lowest = 0;
    for (const auto& area : areas) lowest = std::min(lowest, area->sortingOrder);

    int highest = 0;
    for (const auto& area : areas) {
        Lift(*area->backgroundMeshRenderer, area->sortingOrder - lowest);
        highest = std::max(highest, area->sortingOrder - lowest);
    }
    return highest;
}

void LiftDecor(const std::vector<Handle<SceneObject>>& copies, int highestAreaOrder) {
    int lowest = ORDER_WITHOUT_DECOR;
    for (const auto& copy : copies) {
        lowest = std::min(lowest, copy->Get<SpriteRenderer>().sortingOrder);
    }
    for (const auto& copy : copies) {
        auto& sprite = copy->Get<SpriteRenderer>();
        Lift(sprite, highestAreaOrder + std::abs(lowest) + sprite.sortingOrder + 1);
    }
}

void LiftLines(const std::vector<Handle<Polyline>>& lines, int order) {
    for (const auto& line : lines) {
        Lift(*line, order);
        for (Line* cap : line->Object().FindAllBelow<Line>()) Lift(*cap, order);
    }
}

/// Moves a piece of the picture into the container, flat.
void Gather(SceneObject& piece, SceneObject& container) {
    piece.SetParent(&container);
    piece.SetPosition({Vec2(piece.Position()), 0});
}

/// The box of the world that will lie behind a rectangle of the HUD once the camera shows `view`.
Rect BehindRect(const UiRect& rect, const Rect& view) {
    const Rect pixels = rect.ScreenBox();
    const Vec2 unitsPerPixel = view.Size() / Screen::Size();
    return {view.min + pixels.min * unitsPerPixel, view.min + pixels.max * unitsPerPixel};
}

void SetLayer(SceneObject& object, Layer layer) {
    object.layer = layer;
    for (SceneObject* child : object.Children()) SetLayer(*child, layer);
}

}  // namespace

Vec2 GameplayController::FitSize(Vec2 child, Vec2 parent) {
    const float aspect = child.x / child.y;
    if (aspect >= parent.x / parent.y) return {parent.x, parent.x / aspect};
    return {parent.y * aspect, parent.y};
}

void GameplayController::SetLayerRecursively(SceneObject& object, std::string_view layerName) {
    if (const auto layer = LayerNamed(layerName)) {
        SetLayer(object, *layer);
    } else {
        Log::Error("Layer name '{}' is not valid.", layerName);
    }
}

void GameplayController::EndPlay() {
    phase = Phase::Finished;
    StopPen();
    penController->HidePen();
    paintController->StopPainting();
    paintController->ClearRenderTexture();
    tutorialController->HideOverlays();
    GameplayUIController::Instance->HideConfirmButton();
}

void GameplayController::CheckComplete() {
    EndPlay();
    GameplayUIController::Instance->ToggleCanvasModeToCamera();
    completeLevelContainer = SceneObject::Create("Container");
    hasPopupUnlockPen = false;

    ResumeReplay();
    if (picture->IsCompleted()) return;
    // Counted and kept at once: the panel and the pen offer count this picture too, and it stays
    // completed however the app is left from here on. The record reaches the disk before the
    // count, so that a crash between the two can't leave the picture counted but unfinished, which
    // would count it twice when it is finished again.
    const int completedBefore = GameData::CompletedPicturesCount();
    isFirstCompletion = true;
    isUntouchedReplay = false;
    picture->SetIsCompleted(true);
    GameData::SetCompletedPicturesCount(completedBefore + 1);
    DataManager::Instance().SaveGameStorage();
    Preferences::Flush();
    OfferPopup(completedBefore);
    currentLinePathIndex = linePathCount;
    currentColorAreaIndex = colorAreaCount;
}

void GameplayController::OfferPopup(int completedBefore) {
    if (completedBefore >= PICTURES_BEFORE_RATING && !GameData::HasRateGame()) {
        PopupRate::Setup().Show();
        return;
    }
    GameResourceManager& pens = *GameResourceManager::Instance;
    currentPenData = pens.UnlockAllPens() ? nullptr : pens.GetFirstLockedPenAndNotShow();
    if (currentPenData && pens.GetPercentToUnlockPen(*currentPenData) > PEN_READY_SHARE) {
        hasPopupUnlockPen = true;
        PopupUnlockPen::Setup(*currentPenData).Show();
    }
}

Routine GameplayController::IECompletePainting() {
    MeasurePicture();
    gameCameraController->Reset(min, max);
    GameplayUIController::Instance->ShowComplete();
    // At once, or the panel would fade in over the areas and under the outlines.
    LiftPictureOverHud();
    co_await Seconds(FLY_IN_DELAY_SECONDS);

    levelController->Object().SetPosition(PARKING_PLACE);
    levelContainer->layer = Layer::UI;
    GatherLines();
    co_await NextFrame();

    GatherAreasAndDecor();
    FlyIntoFrame();
}

void GameplayController::GatherLines() {
    for (const auto& line : lineGenerator->Lines()) Gather(line->Object(), *completeLevelContainer);
}

void GameplayController::GatherAreasAndDecor() {
    SceneObject& container = *completeLevelContainer;
    for (const auto& area : colorAreaList) Gather(area->Object(), container);
    for (const auto& copy : decors) Gather(*copy, container);
    complete_decors = decors;
    SetLayerRecursively(container, "Picture");
}

void GameplayController::MeasurePicture() {
    PolygonUtilities::GetBoundingBoxOfMultiplePolygons(colorAreaList, min, max);
    Rect box{min, max};
    for (const auto& line : lineGenerator->Lines()) {
        for (const PolylinePoint& point : line->points) box.Include(Vec2(point.position));
    }
    for (const auto& copy : decors) box.Include(copy->Get<SpriteRenderer>().Bounds());
    min = box.min;
    max = box.max;
}

void GameplayController::LiftPictureOverHud() {
    const int highestAreaOrder = LiftAreas(colorAreaList);
    LiftDecor(decors, highestAreaOrder);
    LiftLines(lineGenerator->Lines(),
              std::max(colorAreaCount + LINE_ORDER_ABOVE_AREA_COUNT, highestAreaOrder + 1));
}

void GameplayController::FlyIntoFrame() {
    // The camera may still be on its way, and carries the frame along.
    GameplayUIController& hud = *GameplayUIController::Instance;
    hud.canvas->Fit();
    const Rect frame = BehindRect(*hud.completeFrame, gameCameraController->SettledView());
    const Rect box{min, max};
    const float scale = FitSize(box.Size(), frame.Size()).x / box.Width();

    SceneObject& container = *completeLevelContainer;
    for (Line* cap : container.FindAllBelow<Line>()) {
        cap->thickness = PictureMetrics::LINE_THICKNESS * (1 + scale) / 2;
    }
    const Vec3 place{frame.Center() - box.Center() * scale, 0};
    Sequence(container)
        .Then(ScaleTo(container, {scale, scale, 1}, FLY_IN_SECONDS).WithEase(Ease::Linear))
        .With(MoveTo(container, place, FLY_IN_SECONDS).WithEase(Ease::Linear))
        .ThenCall({*this, &GameplayController::OnPictureLanded});
}

void GameplayController::OnPictureLanded() {
    StartRoutine(TakeScreenshot());
}

void GameplayController::ContinueComplete() {
    if (!std::exchange(hasPopupUnlockPen, false)) return;
    completeLevelContainer->SetActive(true);
}

Routine GameplayController::TakeScreenshot() {
    co_await NextFrame();
    KeepSnapshot();

    ResumeReplay();
    isUntouchedReplay = false;
    if (std::exchange(isFirstCompletion, false)) LogPicEnd();
    GameplayUIController::Instance->ToggleCompletePanelButtons();
}

void GameplayController::KeepSnapshot() {
    if (std::exchange(hasSnapshot, true)) return;
    // The pen-unlock popup hides the picture while it is open, but the snapshot does not wait.
    SceneObject& container = *completeLevelContainer;
    const bool isShown = container.IsActive();
    container.SetActive(true);

    const Rect bounds = GatheredBounds();
    CameraShot& shot = *CameraShot::Instance;
    shot.topLeft = bounds.min;
    shot.bottomRight = bounds.max;
    shot.centerPoint = bounds.Center();
    shot.containerPosition = container.Position();
    shot.CaptureScreenshot();
    container.SetActive(isShown);
}

void GameplayController::KeepSnapshotBeforeLanding() {
    if (phase != Phase::Finished || !completeLevelContainer || hasSnapshot) return;
    // It may be the last chance: the pieces go into the container now, wherever they are.
    GatherLines();
    GatherAreasAndDecor();
    KeepSnapshot();
}

Rect GameplayController::GatheredBounds() const {
    Rect bounds = colorAreaList.at(0)->backgroundMeshRenderer->Bounds();
    for (const auto& area : colorAreaList) bounds.Include(area->backgroundMeshRenderer->Bounds());
    for (const auto& copy : complete_decors) bounds.Include(copy->Get<SpriteRenderer>().Bounds());
    for (const auto& line : lineGenerator->Lines()) {
        if (!line->points.empty()) bounds.Include(line->Bounds());
    }
    return bounds;
}

}  // namespace huevella
