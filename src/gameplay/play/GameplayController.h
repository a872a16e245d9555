#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/play/Step.h"

namespace huevella {

class Camera;
class ColorArea;
class GameCameraController;
class LevelController;
class LineGenerator;
class MediaSharing;
class OutlineConfig;
class PaintController;
class PenController;
class PlayTimeTracker;
class SLPictureData;
class TouchController;
class TutorialController;
class UndoController;
struct PenData;

/// Runs the play of one picture: every outline is traced, every area painted, and the finished
/// picture flown into its frame. Undo, skip, progress and completion have a source file each.
class GameplayController final : public Component {
public:
    static inline Handle<GameplayController> Instance;

    Handle<Camera> mainCamera;
    Handle<TouchController> touchController;
    Handle<LineGenerator> lineGenerator;
    Handle<PaintController> paintController;
    Handle<PenController> penController;
    Handle<GameCameraController> gameCameraController;
    Handle<UndoController> undoController;
    Handle<TutorialController> tutorialController;
    Handle<PlayTimeTracker> playTimeTracker;
    Handle<MediaSharing> mediaSharing;
    Handle<SceneObject> levelContainer;

    /// Off in developers' scenes: no level is loaded, and colour areas build no mesh.
    bool enableLoadLevel = true;
    /// Plays a copy of `testLevelController` in place of the level that was handed over.
    bool isTestLevel = false;
    Handle<LevelController> testLevelController;

    // Where the play stands. Others only read these.

    Handle<LevelController> levelController;
    std::vector<Handle<ColorArea>> colorAreaList;
    int linePathCount = 0;
    int colorAreaCount = 0;
    int currentLinePathIndex = 0;
    int currentColorAreaIndex = 0;
    /// Holds the finished picture, from `CheckComplete` on.
    Handle<SceneObject> completeLevelContainer;

    /// True while the player can draw, undo, skip and confirm: not while loading, skipping or done.
    bool IsPlaying() const { return phase == Phase::Playing; }
    /// True from `CheckComplete` on, and for a picture that was already completed when opened.
    bool IsFinished() const { return phase == Phase::Finished; }

    /// For popups: takes the pen out of the player's hand, and gives it back while play goes on.
    void StopPen();
    void ContinuePen();

    /// Files the picture that this scene loaded under the completed or the in-progress ones.
    void SavePicture();
    /// Sends "pic_end".
    void LogPicEnd();

    // The play loop

    void SetupLine(int index);
    void OnCompleteALinePath(int index);
    /// Ends the outline phase. The first area is set up once the camera shows the whole picture.
    void CompleteLines();
    /// Shows the decor and makes the copies that go into the finished picture, once.
    void ShowDecor();
    void SetupColorArea(int index);
    void OnCompleteAColorArea(int index);

    // Undo

    /// Takes back the work of a step that has left the stack.
    void OnUndo(Step step);
    void UndoLine(int index);
    void UndoColor(int index);
    /// Starts the step that was taken back last all over again.
    void SetupCurrentStep();

    // Skip

    /// Fills in all that is missing, and completes the picture.
    void Skip();
    /// Fills an area with its own colour at once.
    void PreloadColorArea(int index);

    // Completion

    /// Ends the play, and opens the rating or the pen-unlock popup when one is due.
    void CheckComplete();
    /// For the pen-unlock popup when it closes: shows the picture again.
    void ContinueComplete();

    /// The size of `child`, scaled evenly to just fit into `parent`.
    static Vec2 FitSize(Vec2 child, Vec2 parent);
    /// Puts an object and all below it on the layer with that name.
    static void SetLayerRecursively(SceneObject& object, std::string_view layerName);
    /// Takes the level's decor out of the level, and shows it.
    void MoveDecorToOutside();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

private:
    enum class Phase { Loading, Playing, Skipping, Finished };

    Routine LoadLevel();
    void TakeLevel();
    void ShowFinishedPicture();
    void BuildColorAreas();
    void ShowColorAreas(bool shown);
    void BeginPlay();
    void HideLoadingOverlay();
    void LogPicStart();

    void StartLine(int index);
    Routine PresentLine(int index);
    void StartAreaTurn();
    void ReturnToOutlines();

    void MarkModified();
    void ResumeReplay();

    Routine SkipCoroutine();
    void FinishSkip();
    /// For when the app is left while the skip is still drawing the outlines.
    void FinishSkipAtOnce();
    Routine FillPictureToEnd();
    Routine FinishOutlines();
    void FillRemainingAreas();

    void EndPlay();
    void OfferPopup(int completedBefore);
    Routine IECompletePainting();
    void MeasurePicture();
    void LiftPictureOverHud();
    void GatherLines();
    void GatherAreasAndDecor();
    void FlyIntoFrame();
    void OnPictureLanded();
    Routine TakeScreenshot();
    void KeepSnapshot();
    /// For when the app is left during the fly-in.
    void KeepSnapshotBeforeLanding();
    Rect GatheredBounds() const;

    Phase phase = Phase::Loading;
    /// Not always `GameData::CurrentPicture`, which Next changes before this scene ends.
    std::shared_ptr<SLPictureData> picture;
    std::vector<Handle<OutlineConfig>> linePathOutlineConfigs;
    std::vector<std::vector<Vec2>> boundaryPointSets;
    RoutineHandle lineSetup;
    RoutineHandle skipping;
    Step currentStep;
    bool isPenStopped = false;

    bool hasDecor = false;
    std::vector<Handle<SceneObject>> decors;
    std::vector<Handle<SceneObject>> complete_decors;

    const PenData* currentPenData = nullptr;
    bool hasPopupUnlockPen = false;
    /// This play completed the picture, and "pic_end" is still to be sent for it.
    bool isFirstCompletion = false;
    bool hasSnapshot = false;
    /// The corners of the finished picture.
    Vec2 min{};
    Vec2 max{};

    /// A completed picture is being played again, and nothing of it has been traced yet.
    bool isUntouchedReplay = false;
    /// Its record says completed for now, in case the player never comes back.
    bool isReplayShelved = false;
    DateTime startPauseGame;
};

}  // namespace huevella
