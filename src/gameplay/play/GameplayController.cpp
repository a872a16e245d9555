/*
 * Loads a level and leads the player through it, first the outlines in order and then the areas.
 * LoadLevel takes over the level, builds the area meshes and starts the play; from there the
 * completion events of the line generator and the paint controller drive it. Two counters hold the
 * current outline and area, and the level's lists, the outline configs and the spawned areas are
 * matched by index. Each started outline or area is pushed as a step for undo. When the last area
 * is done, control passes to CheckComplete and the fly-in.
 */
#include "gameplay/play/GameplayController.h"

#include <span>
#include <utility>

#include "data/bundles/PictureAssetBundleController.h"
#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "engine/async/Worker.h"
#include "engine/core/Log.h"
#include "engine/geometry/Spline.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Templates.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/level/ColorAreaConfig.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/OutlineConfig.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/UndoController.h"
#include "shell/audio/SoundManager.h"
#include "shell/loading/LoadingCanvas.h"

namespace huevella {
namespace {

constexpr int TEST_PICTURE_ID = -1;

void MakeTestLevelCurrent(const LevelController& level) {
    GameData::CurrentLevelController = level.Object().Copy().Get<LevelController>();
    // Static, so that the address given to SLPictureData stays valid after this function returns.
    static const CloudPicture record{.id = TEST_PICTURE_ID, .title = "Test Level"};
    GameData::CurrentPicture = std::make_shared<SLPictureData>(&record);
    GameData::CurrentPicture->SetPictureData(std::make_shared<PictureData>());
}

SceneObject& CopyOfDecor(const SceneObject& decor) {
    const auto& original = decor.Get<SpriteRenderer>();
    SceneObject& copy = SceneObject::Create("Decor");
    // The order is negated, so a decor of order 1 ends up in front of one of order 3, as -1 and
    // -3. LiftDecor later shifts the copies above the areas and keeps that sequence.
    copy.Add<SpriteRenderer>(original.sprite).sortingOrder = -original.sortingOrder;
    copy.SetPosition(decor.Position());
    copy.SetLocalScale(decor.LocalScale());
    return copy;
}

}  // namespace

void GameplayController::OnCreate() {
    Instance = this;
    if (enableLoadLevel) StartRoutine(LoadLevel());
}

void GameplayController::OnEnable() {
    // Subscribed here and removed in OnDisable, so that switching the component off and on doesn't
    // count a completed outline or area twice.
    if (lineGenerator)
        lineGenerator->OnCompleteLine.Add(*this, &GameplayController::OnCompleteALinePath);
    if (paintController)
        paintController->OnCompleteColor.Add(*this, &GameplayController::OnCompleteAColorArea);
}

void GameplayController::OnDisable() {
    if (lineGenerator)
        lineGenerator->OnCompleteLine.Remove(*this, &GameplayController::OnCompleteALinePath);
    if (paintController)
        paintController->OnCompleteColor.Remove(*this, &GameplayController::OnCompleteAColorArea);
    SavePicture();
}

void GameplayController::StopPen() {
    // Remembered because setting up an outline enables the pen again; PresentLine reads this to
    // take it back.
    isPenStopped = true;
    penController->ToggleEnablePen(false);
    penController->ToggleLineAudio(false);
    penController->ToggleColorAudio(false);
}

void GameplayController::ContinuePen() {
    // A popup that closes during a skip or after the end must not hand the pen back, so the flag
    // stays set too.
    if (phase == Phase::Skipping || phase == Phase::Finished) return;
    isPenStopped = false;
    penController->ToggleEnablePen(true);
}

// Loading

Routine GameplayController::LoadLevel() {
    // Has to come first: it sets `picture` and decides `isGallery`, which the branches below read.
    TakeLevel();
    if (GameData::Tutorial() || GameData::isGallery) {
        GameplayUIController::Instance->ToggleDialoguePanel(true);
    } else {
        tutorialController->StartTutorial();
    }
    if (picture->IsCompleted()) {
        ShowFinishedPicture();
        co_return;
    }
    co_await NextFrame();

    BuildColorAreas();
    // Drawing them under the loading overlay would only make the wait longer.
    ShowColorAreas(false);
    if (!GameData::isGallery && !colorAreaList.empty()) {
        paintController->CalculateAllAreaPoints();
        // Kept for CompleteLines, which frames all the areas at once. A gallery picture has no
        // outline phase to end, so it goes without.
        for (const auto& area : colorAreaList) boundaryPointSets.push_back(area->boundaryPoints);
        co_await NextFrame();
    }
    BeginPlay();
    LogPicStart();
    HideLoadingOverlay();

    // The first outline takes a frame to set up, and the areas appear together with it.
    if (!GameData::isGallery) co_await NextFrame();
    ShowColorAreas(true);
}

void GameplayController::TakeLevel() {
    GameData::notSaveOnDestroy = true;
    if (isTestLevel) {
        MakeTestLevelCurrent(*testLevelController);
    } else if (GameData::isReload) {
        PictureAssetBundleController::Instance->LoadLevelController();
    }
    picture = GameData::CurrentPicture;
    // Not before: a first picture that fails to download is offered again at the next start.
    if (GameData::playFrom == "First_loading") GameData::SetHasPlayPictureBeforeHome(true);
    const auto& replayed = GameData::currentCompletePicture;
    isUntouchedReplay = replayed && replayed->Id() == picture->Id() && !picture->IsModified() &&
                        !picture->IsCompleted();

    levelController = GameData::CurrentLevelController;
    levelController->Object().SetActive(true);
    levelController->Object().SetParent(&*levelContainer);
    // Filled in the order of the splines, because PresentLine looks up both lists with the same
    // index.
    for (const auto& spline : levelController->lineSplines) {
        linePathOutlineConfigs.push_back(spline->Object().Get<OutlineConfig>());
    }
    linePathCount = static_cast<int>(levelController->lineSplines.size());
    colorAreaCount = static_cast<int>(levelController->colorAreaConfigs.size());
    // A level without outlines is a gallery picture, whatever the flag said before. Its play
    // starts with painting.
    GameData::isGallery = linePathCount == 0;
}

// Comes before the areas are built and the pen is initialized, so the phase goes from Loading
// straight to Finished and BeginPlay is not run.
void GameplayController::ShowFinishedPicture() {
    EndPlay();
    GameplayUIController::Instance->ShowCompleteImmediately();
    HideLoadingOverlay();
}

void GameplayController::BuildColorAreas() {
    // Triangulating is most of the work, and no area's depends on another's.
    const auto& configs = levelController->colorAreaConfigs;
    // These spans only refer to the configs' points, which must stay unchanged until the meshes
    // are made.
    std::vector<std::span<const Vec2>> outlines;
    for (const auto& config : configs) outlines.emplace_back(config->boundaryPoints);
    std::vector<std::shared_ptr<Mesh>> meshes(configs.size());
    // The list has its full size beforehand and each call writes just its own slot, so no lock is
    // needed. Spawning the areas stays outside the parallel part.
    ForEachInParallel(configs.size(),
                      [&](std::size_t i) { meshes[i] = ColorArea::MakeMesh(outlines[i]); });

    const Template& recipe = Templates::Load(ColorArea::TEMPLATE_PATH);
    for (std::size_t i = 0; i < configs.size(); ++i) {
        ColorArea& area = Spawn(recipe).Get<ColorArea>();
        area.Object().name = configs[i]->Object().name;
        area.Setup(*configs[i], std::move(meshes[i]));
        // Added in the order of the configs, since SetupColorArea uses one index for both lists.
        colorAreaList.push_back(area);
        configs[i]->Object().SetActive(false);
    }
}

void GameplayController::ShowColorAreas(bool shown) {
    for (const auto& area : colorAreaList) area->Object().SetActive(shown);
}

void GameplayController::BeginPlay() {
    phase = Phase::Playing;
    penController->Initialize();
    if (GameData::isGallery) {
        penController->SwitchMode(PenMode::Color);
        StartAreaTurn();
        ShowDecor();
    } else {
        StartLine(0);
    }
    tutorialController->StartLineDrawTutorial();

    GameplayUIController& hud = *GameplayUIController::Instance;
    hud.SetupLevelName(picture->Title());
    hud.ShowDialoguePanel(levelController->pictureDescription, levelController->pictureFullSprite);
}

void GameplayController::HideLoadingOverlay() {
    if (!isTestLevel) LoadingCanvas::Instance->Toggle(false);
}

// The outlines

void GameplayController::SetupLine(int index) {
    StartLine(index);
    penController->ToggleLineAudio(false);
}

// Doesn't wait for the outline to be set up: the step is on the undo stack and the HUD refreshed
// while PresentLine may still be running.
void GameplayController::StartLine(int index) {
    lineSetup = StartRoutine(PresentLine(index));
    undoController->Push({StepType::Draw, index});
    GameplayUIController::Instance->UpdateUI();
}

Routine GameplayController::PresentLine(int index) {
    co_await lineGenerator->SetupLine(levelController->lineSplines.at(index),
                                      linePathOutlineConfigs.at(index), index);
    // A new outline hands the pen back, but not from behind a popup or during a skip.
    if (isPenStopped) penController->ToggleEnablePen(false);
}

void GameplayController::OnCompleteALinePath(int /*index*/) {
    ++currentLinePathIndex;
    SoundManager::Instance->DoubleSoftHaptic();
    // With 5 outlines the indices run from 0 to 4, so the counter reaches 5 after the last one and
    // the painting begins.
    if (currentLinePathIndex >= linePathCount) {
        CompleteLines();
        return;
    }
    MarkModified();
    lineGenerator->StopCrossAndDotAnimationCoroutine();
    SetupLine(currentLinePathIndex);
    tutorialController->StopLineDrawTutorial();
}

void GameplayController::CompleteLines() {
    tutorialController->StopLineDrawTutorial();
    lineGenerator->StopLineDrawing();
    penController->ToggleLineAudio(false);
    penController->SwitchMode(PenMode::Color);
    currentColorAreaIndex = 0;
    ShowDecor();
    // The first area waits for the final zoom, because the paint controller recalculates its
    // transformer just before this callback runs.
    gameCameraController->FocusOnEntirePicture(boundaryPointSets,
                                               {*this, &GameplayController::StartAreaTurn});
}

// The areas

void GameplayController::ShowDecor() {
    // A second call would add another set of copies to `decors`, and the finished picture would
    // hold each decor twice.
    if (std::exchange(hasDecor, true)) return;
    for (const auto& decor : levelController->decorGameObjects) {
        decor->SetActive(true);
        decors.push_back(CopyOfDecor(*decor));
    }
}

void GameplayController::MoveDecorToOutside() {
    Log::Info("{}", levelController->decorGameObjects.size());
    for (const auto& decor : levelController->decorGameObjects) {
        decor->SetParent(nullptr);
        decor->SetActive(true);
    }
}

void GameplayController::StartAreaTurn() {
    SetupColorArea(currentColorAreaIndex);
    // Dealing the swatches again also puts the undo button out of reach until one is picked.
    paintController->SetupColor(*colorAreaList.at(currentColorAreaIndex), currentColorAreaIndex,
                                false);
}

void GameplayController::SetupColorArea(int index) {
    ColorArea& area = *colorAreaList.at(index);
    // No mesh is passed here, unlike in BuildColorAreas, where the area received the one made in
    // parallel.
    area.Setup(*levelController->colorAreaConfigs.at(index));
    PolygonUtilities::GetAllPointsInsidePolygon(area, PictureMetrics::SAMPLE_SPACING);
    paintController->SetupColor(area, index, false);
    undoController->Push({StepType::Paint, index});
    GameplayUIController::Instance->UpdateUI();
    penController->ToggleColorAudio(false);
}

void GameplayController::OnCompleteAColorArea(int /*index*/) {
    if (++currentColorAreaIndex >= colorAreaCount) {
        // Must precede the routine, which gathers the pieces into the container that CheckComplete
        // creates.
        CheckComplete();
        StartRoutine(IECompletePainting());
        return;
    }
    // The counter already points at the next area here, so the record names the one still to be
    // painted.
    if (GameData::isGallery) picture->SetCurrentPaintIndex(currentColorAreaIndex);
    StartAreaTurn();
    GameplayUIController::Instance->UpdateUI();
}

}  // namespace huevella
