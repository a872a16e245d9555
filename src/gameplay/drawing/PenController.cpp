/*
 * Moves the pen in two modes. In Line mode a hold glides it to the drawing point and then hands it
 * to LineGenerator, which leads it until LetGo stops the tracing. In Color mode OnUpdate begins
 * and ends strokes, while OnPhysicsStep steers the tip's body after the pointer in between.
 * Whatever ends a hold or a stroke must also mute its sound and give the undo button back.
 */
#include "gameplay/drawing/PenController.h"

#include <utility>

#include "data/state/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/TouchController.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/level/ColorAreaConfig.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/play/GameplayController.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

constexpr float GLIDE_SECONDS = 0.2f;
constexpr float LEAVE_SECONDS = 2;

constexpr float PRESS_SECONDS = 0.6f;

// It leans towards the middle of the screen, so that all of it stays in view.
constexpr Vec3 LEANING_RIGHT{0, 0, -60};
constexpr Vec3 LEANING_LEFT{0, 0, -120};
// With angles counted from 0 to 360, -60 is 300 and -120 is 240, so 270 separates the two leans.
constexpr float UPRIGHT_DEGREES = 270;
constexpr float TILT_SECONDS = 0.5f;
// Longer than a tilt, so that one has ended before the next begins.
constexpr float SECONDS_BETWEEN_TILTS = 0.6f;

GameplayController& Game() {
    return *GameplayController::Instance;
}

void AllowUndo(bool allowed) {
    GameplayUIController::Instance->ToggleUndoButtonInteractable(allowed);
}

}  // namespace

void PenController::OnCreate() {
    penContainerTransform = Object().Children().at(0);
    const auto& pens = GameResourceManager::Instance->gamePenData.penDataDict;
    const auto chosen = pens.find(GameData::CurrentPen());
    // A pen that is not in the table gives way to the first entry, so the table must not be empty.
    ChangePenAppearance((chosen != pens.end() ? chosen : pens.begin())->second);
}

void PenController::Initialize() {
    Object().SetPosition(Game().lineGenerator->CurrentPoint() + Vec3(penDistanceToDrawPoint, 0));
    ChangePenColor(BLACK);
    currentPenMode = PenMode::Line;
    penTipCollider->SetEnabled(false);
}

void PenController::SwitchMode(PenMode mode) {
    currentPenMode = mode;
    if (mode == PenMode::Color) penTipCollider->SetEnabled(true);
}

// A disabled pen skips its updates and would miss the release, so switching it off ends the hold
// or stroke in progress.
void PenController::ToggleEnablePen(bool value) {
    enablePen = value;
    if (enablePen) return;
    if (isMovingToDrawPosition || isDrawingLine) LetGo();
    if (isDragging) EndStroke();
}

// Its look and its sound

void PenController::ChangePenAppearance(const PenData& penData) {
    penTransform->SetLocalScale(penData.penScale);
    penTransform->SetLocalPosition(penData.penLocalPosition);

    const auto dress = [](SpriteRenderer& layer, const Sprite& sprite, Vec3 position) {
        layer.sprite = sprite;
        layer.Object().SetLocalPosition(position);
    };
    dress(*penTipSpriteRenderer, penData.penTipSprite, penData.penTipLocalPosition);
    dress(*penColorSpriteRenderer, penData.penColorSprite, penData.penColorLocalPosition);
    dress(*penShellpriteRenderer, penData.penShellSprite, penData.penShellLocalPosition);
    dress(*penShadowSpriteRenderer, penData.penShadowSprite, penData.shadowLocalPosition);
    penTipSpriteRenderer->Object().SetLocalScale(penData.penTipScale);
    penShadowSpriteRenderer->Object().SetLocalAngles(penData.shadowLocalRotation);
}

void PenController::ChangePenColor(Color color) {
    penTipSpriteRenderer->color = color;
    penColorSpriteRenderer->color = color;
}

void PenController::HidePen() {
    penTransform->SetActive(false);
}

void PenController::ToggleLineAudio(bool value) {
    lineAudioSource->muted = !value;
}

void PenController::ToggleColorAudio(bool value) {
    colorAudioSource->muted = !value;
}

// Where it is

Vec3 PenController::PenPosition() const {
    return {penTipRigidbody->Position(), 0};
}

void PenController::MoveToDrawPosition(Vec3 position, bool immediate) {
    StopTweens(Object());
    if (immediate) {
        Object().SetPosition(position);
    } else {
        const auto arrive = [this] { isMovingToDrawPosition = false; };
        MoveTo(Object(), position, GLIDE_SECONDS).OnComplete({*this, arrive});
    }
}

void PenController::MoveBackFromDrawPosition(Vec3 position) {
    StopTweens(Object());
    MoveTo(Object(), position + Vec3(penDistanceToDrawPoint, 0), GLIDE_SECONDS);
}

void PenController::MoveOutOfScreen(bool moveToRightScreen) {
    isMoveOutOfScreen = true;
    if (isDragging) EndStroke();
    StopTweens(Object());
    MoveTo(Object(), moveToRightScreen ? outOfScreenPosRight : outOfScreenPosLeft, LEAVE_SECONDS);
}

void PenController::SetColorDrawState(bool value, bool /*movePosition*/) {
    isDrawingColor = value;
    if (!value) {
        // With isDrawingColor false, UpdateColorMode no longer looks for the release;
        // MoveOutOfScreen ends an open stroke instead.
        MoveOutOfScreen(true);
        return;
    }
    isMoveOutOfScreen = false;
    const ColorArea& area = *Game().paintController->CurrentColorArea();
    MoveToDrawPosition({area.colorAreaConfig->startPosition, 0}, true);
}

void PenController::OnUpdate() {
    if (!enablePen) return;
    if (currentPenMode == PenMode::Color) {
        UpdateColorMode();
    } else {
        UpdateLineMode();
    }
}

// Painting

void PenController::UpdateColorMode() {
    Object().SetAngles(LEANING_RIGHT);
    if (!isDrawingColor) return;

    if (Input::WasPointerPressed()) {
        const TouchController& touch = *Game().touchController;
        if (!touch.IsPointerOverConfirmColorButton_Hard()) SoundManager::Instance->SoftHaptic();
        // A press on undo begins no stroke, because BeginStroke would disable that very button.
        if (!touch.IsPointerOverUndoButton_Hard()) BeginStroke();
    }
    // Asking for the state and not for the release also catches one that came while paused.
    if (isDragging && !Input::IsPointerHeld()) EndStroke();
}

void PenController::BeginStroke() {
    isDragging = true;
    ToggleColorAudio(true);
    AllowUndo(false);
    Game().paintController->NotifyPress();
    // Keeps the pen's distance from the finger instead of letting it jump there: a pen at (2, 1)
    // and a pointer at (5, -1) give (-3, 2), so moving the pointer to (6, -1) aims at (3, 1).
    penOffset = Vec2(PenPosition()) - PointerInWorld();
    // Should the pointer be up by the next physics step, the pen has its own place as the target
    // and stays.
    targetPosition = PenPosition();
}

void PenController::EndStroke() {
    isDragging = false;
    // OnPhysicsStep does nothing without a drag, so the last velocity would otherwise carry the
    // pen on.
    penTipRigidbody->SetVelocity({0, 0});
    ToggleColorAudio(false);
    AllowUndo(true);
}

Vec2 PenController::PointerInWorld() const {
    return mainCamera->ScreenToWorld(Input::PointerPosition());
}

void PenController::OnPhysicsStep() {
    if (!isDragging || isMoveOutOfScreen) return;
    // The physics steps come before the frame's updates, so reading the pointer here saves a frame.
    // While it is up, it may be anywhere.
    if (Input::IsPointerHeld()) targetPosition = PointerInWorld() + penOffset;
    // The speed grows with the gap, so the pen slows as it closes in: half the gap gives half the
    // speed.
    const Vec2 gap = targetPosition - penTipRigidbody->Position();
    penTipRigidbody->SetVelocity(gap * penMoveSpeed * Clock::PHYSICS_STEP_SECONDS);
}

// Tracing

void PenController::UpdateLineMode() {
    if (Game().touchController->IsHolding()) {
        Hold();
    } else {
        LetGo();
    }
    Tilt();
}

// A hold passes through a glide to the current point and then, beyond TIME_START_DRAW_LINE, into
// tracing. A first frame longer than that goes straight to tracing.
void PenController::Hold() {
    LineGenerator& tracer = *Game().lineGenerator;
    timer += Clock::DeltaSeconds();
    if (timer <= TIME_START_DRAW_LINE) {
        if (std::exchange(isMovingToDrawPosition, true)) return;
        ScaleContainerTo(PRESSED_SCALE);
        MoveToDrawPosition(tracer.CurrentPoint(), false);
    } else if (!std::exchange(isDrawingLine, true)) {
        StopTweens(Object());
        AllowUndo(false);
        tracer.StartPenMoveAlongLine();
    }
}

// In Line mode this runs in each frame without a hold, not just at the release, so the flags see
// to it that the glide back and the stop happen once.
void PenController::LetGo() {
    LineGenerator& tracer = *Game().lineGenerator;
    ToggleLineAudio(false);
    timer = 0;
    // The exchange comes first, so that the flag is cleared in Color mode too.
    if (std::exchange(isMovingToDrawPosition, false) && currentPenMode == PenMode::Line) {
        ScaleContainerTo(RESTING_SCALE);
        MoveBackFromDrawPosition(tracer.CurrentPoint());
    }
    // StopPenMoveAlongLine can advance the index, so calling it again without a trace would skip a
    // point.
    if (std::exchange(isDrawingLine, false)) tracer.StopPenMoveAlongLine();
    AllowUndo(true);
}

void PenController::ScaleContainerTo(float scale) {
    StopTweens(*penContainerTransform);
    ScaleTo(*penContainerTransform, scale, PRESS_SECONDS);
}

void PenController::Tilt() {
    timerRotate += Clock::DeltaSeconds();
    if (timerRotate >= SECONDS_BETWEEN_TILTS) isRotating = false;
    if (isRotating) return;

    const float x = Object().Position().x;
    const float degrees = Object().Angles().z;
    // At x -1 and 240 degrees the pen turns to 300, and then the test fails until it crosses the
    // middle. At x 0 it keeps its lean.
    if ((x < 0 && degrees < UPRIGHT_DEGREES) || (x > 0 && degrees > UPRIGHT_DEGREES)) {
        isRotating = true;
        timerRotate = 0;
        RotateTo(Object(), x < 0 ? LEANING_RIGHT : LEANING_LEFT, TILT_SECONDS);
    }
}

}  // namespace huevella
