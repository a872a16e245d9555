/*
 * Samples a spline into points and grows a polyline through them, either step by step behind the
 * pen or in one go for preloaded outlines. SetupLine prepares an outline; starting and stopping
 * the pen then runs and halts the routine that traces it, until CompleteLine clears the guides and
 * raises the event. The points, the index and the polyline belong to the latest outline, while the
 * list of lines keeps the earlier ones too. Sampling has to come first, since the camera, the dots
 * and the cross all read the points.
 */
#include "gameplay/drawing/LineGenerator.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "engine/geometry/Spline.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/shapes/Line.h"
#include "engine/shapes/Polyline.h"
#include "engine/tween/Tween.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/level/OutlineConfig.h"
#include "gameplay/level/PictureMetrics.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

constexpr int UNIFORM_SAMPLE_RATE = 60;
/// At a `drawSpeedMultiplier` of 1.
constexpr float SECONDS_PER_POINT = 0.03f;
constexpr float LINE_DEPTH = -1;
/// Over the areas and their paint, whatever the sorting orders.
constexpr SortingLayer LINE_LAYER = SortingLayer::UI;

constexpr float CROSS_SWELL = 1.2f;
constexpr float CROSS_FADE_SECONDS = 0.5f;
constexpr float HAPTIC_DELAY_SECONDS = 0.22f;
constexpr float END_DOT_DELAY_SECONDS = 0.18f;
constexpr float END_DOT_GROW_SECONDS = 0.75f;

void Stretch(Line& cap, Vec2 start, Vec2 end) {
    cap.start = {start, 0};
    cap.end = {end, 0};
}

// The fade runs on the renderer and the swelling on its object, so both need stopping before the
// values are restored.
void ResetMarker(SpriteRenderer& marker) {
    StopTweens(marker);
    StopTweens(marker.Object());
    marker.color = WHITE;
    marker.Object().SetLocalScale(1);
}

}  // namespace

void LineGenerator::OnCreate() {
    pen = GameplayController::Instance->penController;
}

bool LineGenerator::CheckPointTooClose(Vec3 point1, Vec3 point2) {
    return glm::distance(point1, point2) < MIN_DISTANCE_CLOSE_POINTS;
}

// Setting an outline up

Routine LineGenerator::SetupLine(Handle<Spline> spline, Handle<OutlineConfig> config, int index) {
    GameData::isInDrawPart = false;
    co_await IEGeneratePoints(spline, config, index);

    FocusOnLine();
    GenerateLine();
    GenerateDots();
    GenerateCross();
    pen->MoveBackFromDrawPosition(CurrentPoint());
    pen->ToggleEnablePen(true);
    currentPointIndex = 0;
    isStartCrossAnim = false;
    // Comes after the line, its caps and the index are ready, as a hold may start tracing from
    // here on.
    isTraceable = true;
    GameplayUIController::Instance->HideConfirmButton();
}

// The lists are taken by value because the routine outlives the call that starts it. Each spline
// needs a config at the same index; at() throws when there are fewer.
Routine LineGenerator::PreloadMultipleLines(std::vector<Handle<Spline>> splineComputers,
                                            std::vector<Handle<OutlineConfig>> outlineConfigs) {
    for (int index = 0; index < std::ssize(splineComputers); ++index) {
        co_await IEGeneratePoints(splineComputers[index], outlineConfigs.at(index), index);
        FinishLine();
    }
    HideDotAndCross();
}

void LineGenerator::PreloadLinesAtOnce(const std::vector<Handle<Spline>>& splineComputers,
                                       const std::vector<Handle<OutlineConfig>>& outlineConfigs) {
    for (int index = 0; index < std::ssize(splineComputers); ++index) {
        PrepareSpline(splineComputers[index], outlineConfigs.at(index), index);
        GeneratePoints(*splineComputers[index]);
        FinishLine();
    }
    HideDotAndCross();
}

Routine LineGenerator::IEGeneratePoints(Handle<Spline> spline, Handle<OutlineConfig> config,
                                        int index) {
    PrepareSpline(spline, config, index);
    co_await NextFrame();
    GeneratePoints(*spline);
}

void LineGenerator::PrepareSpline(const Handle<Spline>& spline, Handle<OutlineConfig> config,
                                  int index) {
    // Until the new set-up is done, the old points must not be traced.
    isTraceable = false;
    outlineConfig = std::move(config);
    linePathIndex = index;
    if (!outlineConfig->keepDefaultSampleMode) {
        spline->sampleMode = SampleMode::Uniform;
        spline->sampleRate = UNIFORM_SAMPLE_RATE;
        spline->Rebuild();
    }
}

void LineGenerator::GeneratePoints(const Spline& spline) {
    // A length of 3.2 rounds up to 4, so at 10 per unit the step is 1/40 of the spline.
    pointCount = pointCountPerUnit * static_cast<int>(std::ceil(spline.Length()));
    points.clear();
    const float step = 1.0f / static_cast<float>(std::max(pointCount, 1));
    for (float t = 0; t <= 1; t += step) {
        const Vec3 sample = spline.Evaluate(t);
        // Measured from the last point kept, not from the last sample: with samples 0.02 apart,
        // the ones at 0.02 and 0.04 go and the one at 0.06 stays. The first sample is kept in any
        // case, so there is a front point below.
        if (points.empty() || !CheckPointTooClose({points.back(), 0}, sample)) {
            points.push_back(sample);
        }
    }
    currentPoint = points.front();
}

void LineGenerator::FinishLine() {
    GenerateLine();
    for (Vec2 point : points) ExtendLine(point);
    polyline->closed = outlineConfig->isLoop;
}

void LineGenerator::FocusOnLine() {
    GameplayController::Instance->gameCameraController->ZoomCameraToFitPoints(points);
}

// Starts an empty line and makes it the current one. ExtendLine writes to it and to its caps, so
// this has to run first.
void LineGenerator::GenerateLine() {
    SceneObject& object = SceneObject::Create(fmt::format("Line {}", linePathIndex));
    object.SetPosition({0, 0, LINE_DEPTH});
    polyline = object.Add<Polyline>();
    polyline->joins = outlineConfig->isRoundJoin ? LineJoins::Round : LineJoins::Mitred;
    polyline->thickness = outlineConfig->lineWidth;
    polyline->sortingLayer = LINE_LAYER;
    polyline->sortingOrder = outlineConfig->sortingOrder;
    lines.push_back(polyline);
    startCapLine = CreateCap(fmt::format("Start_Cap_{}", linePathIndex));
    endCapLine = CreateCap(fmt::format("End_Cap_{}", linePathIndex));
}

Line& LineGenerator::CreateCap(std::string name) {
    Line& cap = polyline->Object().CreateChild(std::move(name)).Add<Line>();
    cap.color = BLACK;
    cap.thickness = PictureMetrics::LINE_THICKNESS;
    cap.sortingLayer = LINE_LAYER;
    cap.sortingOrder = polyline->sortingOrder;
    return cap;
}

// The start cap settles on the first segment that has a length, while the end cap moves on to the
// newest segment with each point. The first point is just stored, as there is no segment yet.
void LineGenerator::ExtendLine(Vec2 point) {
    std::vector<PolylinePoint>& traced = polyline->points;
    if (!traced.empty()) {
        const Vec2 previous = traced.back().position;
        // A hold that ended on the first point repeats it, and a cap without length is not drawn.
        if (startCapLine->start == startCapLine->end) Stretch(*startCapLine, previous, point);
        Stretch(*endCapLine, point, previous);
    }
    traced.push_back({{point, LINE_DEPTH}, BLACK, PictureMetrics::LINE_THICKNESS});
}

void LineGenerator::GenerateDots() {
    dotContainer->DestroyChildren();
    for (int i = 0; i < std::ssize(points); ++i) {
        if (i == 0 || i % 2 == 1 || i == pointCount - 1) {
            Spawn(dotPrefab, &*dotContainer).SetPosition({points[i], 0});
        }
    }
}

void LineGenerator::GenerateCross() {
    // Resetting hides both markers. The cross is shown again, and the end dot waits in its place
    // for CrossDisappearAnimation.
    ResetDotAndCross();
    crossSpriteRenderer->Object().SetPosition({points.front(), 0});
    crossSpriteRenderer->Object().SetActive(true);
    dotSpriteRenderer->Object().SetPosition({points.back(), 0});
}

void LineGenerator::RemoveLineAtIndex(int index) {
    if (index < 0 || index >= std::ssize(lines)) return;
    // The pen's routine would go on adding to a polyline whose object is gone, so it is stopped
    // first.
    if (lines[index] == polyline) {
        penMoveAlongLineCoroutine.Stop();
        isTraceable = false;
    }
    lines[index]->Object().Destroy();
    lines.erase(lines.begin() + index);
}

// Tracing it

void LineGenerator::StartPenMoveAlongLine() {
    if (isTraceable) penMoveAlongLineCoroutine = StartRoutine(IEPenMoveAlongLine());
}

void LineGenerator::StopPenMoveAlongLine() {
    penMoveAlongLineCoroutine.Stop();
    // An index of 0 may mean that the first point was not reached, so it stays and the next start
    // begins there again. A hold that reached point 7 leaves 8 to go on from.
    if (currentPointIndex != 0) ++currentPointIndex;
}

Routine LineGenerator::IEPenMoveAlongLine() {
    const float secondsPerPoint = SECONDS_PER_POINT / outlineConfig->drawSpeedMultiplier;
    const int first = currentPointIndex;
    for (int i = first; i < std::ssize(points); ++i) {
        pen->ToggleLineAudio(true);
        StopTweens(pen->Object());
        MoveTo(pen->Object(), {points[i], 0}, secondsPerPoint);
        co_await Seconds(secondsPerPoint);

        // The flag outlives a hold, so the cross vanishes once for each set-up and not at each
        // start.
        if (!std::exchange(isStartCrossAnim, true)) {
            crossDisappearCoroutine = StartRoutine(CrossDisappearAnimation());
        }
        // The point counts only after the wait, so the line does not run ahead of the pen, and a
        // stop during the wait leaves the point out.
        currentPointIndex = i;
        currentPoint = points[i];
        ExtendLine(currentPoint);
        if (i > 0) GameData::isInDrawPart = true;
        if (i == first + 1) SoundManager::Instance->SoftHaptic();
    }
    // Closed only now, since a closed polyline would join the pen to the start during tracing.
    polyline->closed = outlineConfig->isLoop;
    CompleteLine();
}

void LineGenerator::CompleteLine() {
    isTraceable = false;
    SoundManager::Instance->PlaySFX(SoundName::SFX_LINE_COMPLETED);
    ResetDotAndCross();
    dotContainer->DestroyChildren();

    completeLineEffect->Object().SetPosition({points.back(), 0});
    completeLineEffect->Object().SetActive(true);
    completeLineEffect->Play();
    GameplayUIController::Instance->InvokeEmotionText(points.back());
    OnCompleteLine.Raise(linePathIndex);
}

// The guides

Routine LineGenerator::CrossDisappearAnimation() {
    ScaleTo(crossSpriteRenderer->Object(), CROSS_SWELL, CROSS_FADE_SECONDS)
        .WithEase(Ease::OutBounce);
    FadeTo(*crossSpriteRenderer, 0, CROSS_FADE_SECONDS);
    // The end dot comes after 0.22 + 0.18 = 0.4 seconds, while the cross, with 0.5 to fade, is
    // still going.
    co_await Seconds(HAPTIC_DELAY_SECONDS);
    SoundManager::Instance->SoftHaptic();
    co_await Seconds(END_DOT_DELAY_SECONDS);

    SceneObject& endDot = dotSpriteRenderer->Object();
    // Shrunk before it is shown, or it would flash at its full size.
    endDot.SetLocalScale(0);
    endDot.SetActive(true);
    ScaleTo(endDot, 1, END_DOT_GROW_SECONDS).WithEase(Ease::OutBounce);
}

void LineGenerator::StopLineDrawing() {
    dotContainer->SetActive(false);
    StopCrossAndDotAnimationCoroutine();
}

void LineGenerator::ContinueLineDrawing() {
    dotContainer->SetActive(true);
}

void LineGenerator::StopCrossAndDotAnimationCoroutine() {
    crossDisappearCoroutine.Stop();
    HideDotAndCross();
}

// Leaves a running cross animation alone, which could show the end dot again;
// StopCrossAndDotAnimationCoroutine therefore stops it first.
void LineGenerator::HideDotAndCross() {
    crossSpriteRenderer->Object().SetActive(false);
    dotSpriteRenderer->Object().SetActive(false);
}

void LineGenerator::ResetDotAndCross() {
    StopCrossAndDotAnimationCoroutine();
    ResetMarker(*crossSpriteRenderer);
    ResetMarker(*dotSpriteRenderer);
}

}  // namespace huevella
