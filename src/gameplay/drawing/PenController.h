#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

class AudioSource;
class Body;
class Camera;
class CircleCollider;
class SpriteRenderer;
struct PenData;

enum class PenMode {
    /// The pen travels along the outline by itself while a finger is held anywhere.
    Line,
    /// Its tip follows the finger's movement, held inside the area by the area's edge.
    Color,
};

/// The pen on the screen. Its tip is its object's origin, and its body lies along the local X axis,
/// under the object's first child.
class PenController final : public Component {
public:
    /// How long a finger must be held before the pen sets off, in seconds.
    static constexpr float TIME_START_DRAW_LINE = 0.3f;
    /// Of its first child: it shrinks a little as it comes down on the paper.
    static constexpr float RESTING_SCALE = 0.75f;
    static constexpr float PRESSED_SCALE = 0.66f;

    Vec3 outOfScreenPosRight{20, -15, 0};
    Vec3 outOfScreenPosLeft{-20, -15, 0};
    /// Where it rests, from the point that it will draw next.
    Vec2 penDistanceToDrawPoint{0.5f, -0.5f};
    /// The tip's velocity is the gap to its target, times this, times the physics step.
    float penMoveSpeed = 25;
    Handle<Camera> mainCamera;
    Handle<Body> penTipRigidbody;
    Handle<CircleCollider> penTipCollider;
    /// What is seen of it: the parent of the four layers.
    Handle<SceneObject> penTransform;
    Handle<SpriteRenderer> penTipSpriteRenderer;
    Handle<SpriteRenderer> penColorSpriteRenderer;
    Handle<SpriteRenderer> penShellpriteRenderer;
    Handle<SpriteRenderer> penShadowSpriteRenderer;
    /// Scratch loops that always play, and are heard when they are not muted.
    Handle<AudioSource> lineAudioSource;
    Handle<AudioSource> colorAudioSource;

    /// Makes it a black pen in line mode, resting by the outline's current point.
    void Initialize();
    PenMode CurrentPenMode() const { return currentPenMode; }
    void SwitchMode(PenMode mode);

    /// While it is off, input does nothing. Turning it off ends the hold or the stroke under way.
    void ToggleEnablePen(bool value);
    bool IsPenEnabled() const { return enablePen; }

    void ChangePenAppearance(const PenData& penData);
    void ChangePenColor(Color color);
    void HidePen();
    void ToggleLineAudio(bool value);
    void ToggleColorAudio(bool value);

    void MoveToDrawPosition(Vec3 position, bool immediate);
    /// Glides to its resting place by that point.
    void MoveBackFromDrawPosition(Vec3 position);
    void MoveOutOfScreen(bool moveToRightScreen);
    /// True puts it on the current area's starting point, ready to paint; false sends it away.
    /// It moves either way, whatever `movePosition` says.
    void SetColorDrawState(bool value, bool movePosition = true);

    /// Where the tip is, and so where the brush paints.
    Vec3 PenPosition() const;
    static Vec3 ProcessPosByHeight(Vec3 position) { return position; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void UpdateColorMode();
    void BeginStroke();
    void EndStroke();
    Vec2 PointerInWorld() const;

    void UpdateLineMode();
    void Hold();
    void LetGo();
    void ScaleContainerTo(float scale);
    void Tilt();

    PenMode currentPenMode = PenMode::Line;
    bool enablePen = true;
    Handle<SceneObject> penContainerTransform;

    bool isMovingToDrawPosition = false;
    bool isDrawingLine = false;
    float timer = 0;
    bool isRotating = false;
    float timerRotate = 0;

    bool isDrawingColor = false;
    bool isDragging = false;
    bool isMoveOutOfScreen = false;
    /// From the finger to the tip, as it was when the finger came down.
    Vec2 penOffset{};
    Vec2 targetPosition{};
};

}  // namespace huevella
