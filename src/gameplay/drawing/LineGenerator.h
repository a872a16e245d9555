#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Templates.h"

namespace huevella {

class Line;
class OutlineConfig;
class ParticleEffect;
class PenController;
class Polyline;
class Spline;
class SpriteRenderer;

/// Turns an outline into a traced line: it lays out guide dots, leads the pen along them while the
/// player holds, and grows a polyline behind it.
class LineGenerator final : public Component {
public:
    /// A sample that is closer than this to the last one is dropped.
    static constexpr float MIN_DISTANCE_CLOSE_POINTS = 0.05f;

    int pointCountPerUnit = 10;
    Handle<SceneObject> dotContainer;
    /// Where the outline starts, and where it ends.
    Handle<SpriteRenderer> crossSpriteRenderer;
    Handle<SpriteRenderer> dotSpriteRenderer;
    Handle<ParticleEffect> completeLineEffect;
    /// One guide dot.
    Template dotPrefab;

    /// Raised with the outline's index when the pen has reached its end.
    Event<int> OnCompleteLine;

    /// One for each outline that has been set up, in order.
    const std::vector<Handle<Polyline>>& Lines() const { return lines; }
    /// The samples of the current outline.
    const std::vector<Vec2>& Points() const { return points; }
    /// The last one that the pen has reached.
    Vec3 CurrentPoint() const { return {currentPoint, 0}; }

    /// Samples an outline, which takes a frame, and presents it for tracing.
    Routine SetupLine(Handle<Spline> spline, Handle<OutlineConfig> config, int index);
    /// Builds finished lines without the pen, one in each frame.
    Routine PreloadMultipleLines(std::vector<Handle<Spline>> splineComputers,
                                 std::vector<Handle<OutlineConfig>> outlineConfigs);
    /// The same, all in this frame.
    void PreloadLinesAtOnce(const std::vector<Handle<Spline>>& splineComputers,
                            const std::vector<Handle<OutlineConfig>>& outlineConfigs);
    /// Does nothing when there is no such line.
    void RemoveLineAtIndex(int index);

    void StartPenMoveAlongLine();
    /// The next start goes on from the following point.
    void StopPenMoveAlongLine();

    /// Hides and shows the guide dots, as the outline phase ends and is returned to.
    void StopLineDrawing();
    void ContinueLineDrawing();
    void StopCrossAndDotAnimationCoroutine();
    void HideDotAndCross();
    /// Zooms out if the outline does not fit between the bars.
    void FocusOnLine();

    static bool CheckPointTooClose(Vec3 point1, Vec3 point2);

protected:
    void OnCreate() override;

private:
    Routine IEGeneratePoints(Handle<Spline> spline, Handle<OutlineConfig> config, int index);
    /// The part of sampling that comes before its frame's wait, and the part after it.
    void PrepareSpline(const Handle<Spline>& spline, Handle<OutlineConfig> config, int index);
    void GeneratePoints(const Spline& spline);
    /// Makes a polyline of the whole outline, as if it had been traced.
    void FinishLine();
    void GenerateLine();
    Line& CreateCap(std::string name);
    void ExtendLine(Vec2 point);
    void GenerateDots();
    void GenerateCross();
    Routine IEPenMoveAlongLine();
    Routine CrossDisappearAnimation();
    void ResetDotAndCross();
    void CompleteLine();

    Handle<PenController> pen;
    std::vector<Handle<Polyline>> lines;

    Handle<OutlineConfig> outlineConfig;
    int linePathIndex = 0;
    /// How many samples were asked for; `points` may hold fewer.
    int pointCount = 0;
    std::vector<Vec2> points;
    Vec2 currentPoint{};
    int currentPointIndex = 0;
    /// From the end of an outline's set-up until it is finished or removed.
    bool isTraceable = false;

    Handle<Polyline> polyline;
    Handle<Line> startCapLine;
    Handle<Line> endCapLine;
    bool isStartCrossAnim = false;
    RoutineHandle penMoveAlongLineCoroutine;
    RoutineHandle crossDisappearCoroutine;
};

}  // namespace huevella
