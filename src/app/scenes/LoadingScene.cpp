/*
 * Builds the start-up screen and, before it, the service and long-lived objects that later scenes
 * rely on. The title is laid out on a canvas in canvas units, while the progress line, its dots
 * and the pencil are world objects. WORLD_SCALE converts between the two, and the camera is sized
 * so that both line up. The pieces go into the fields of Loading, which receives them in their
 * starting state.
 */
#include "app/scenes/LoadingScene.h"

#include "app/scenes/LongLivedObjects.h"
#include "app/scenes/ServiceObjects.h"
#include "app/theme/Widgets.h"
#include "engine/geometry/Spline.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "services/ads/ShowAOAController.h"
#include "shell/loading/Loading.h"

namespace huevella {
namespace {

/// Canvas units to a world unit. The line is a tenth of a world unit thick.
constexpr float WORLD_SCALE = 220;
/// In canvas units. All is laid out on a stage in the middle, which fits a tablet's screen.
constexpr Vec2 STAGE_SIZE{Theme::CANVAS_WIDTH, 1400};
constexpr float LINE_HEIGHT = -470;

// The line itself lies at 0.
constexpr int CANVAS_ORDER = -2;
constexpr int DOT_ORDER = -1;
// Back to front this gives the canvas at -2, the dots at -1, the line at 0 and the pencil at 1.
constexpr int PENCIL_ORDER = 1;

Camera& CreateCamera() {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetPosition({0, 0, -10});
    auto& camera = object.Add<Camera>();
    camera.background = Theme::PAPER;
    // Half the view height that makes the view exactly one canvas width wide. On a screen twice as
    // high as wide, the factors 2 and 1/2 cancel and the size is CANVAS_WIDTH / WORLD_SCALE.
    camera.orthographicSize =
        Theme::CANVAS_WIDTH / WORLD_SCALE * Screen::Size().y / Screen::Size().x / 2;
    return camera;
}

void AddWorldSprite(SceneObject& object, std::string_view sprite, int sortingOrder) {
    object.Add<SpriteRenderer>(LoadSprite(sprite).WithPixelsPerUnit(WORLD_SCALE)).sortingOrder =
        sortingOrder;
}

/// A wave with a loop in its middle.
Curve GuideCurve() {
    std::vector<Vec2> through{{-420, -40}, {-320, 40}, {-210, -10}, {-90, -60},
                              {40, 10},    {40, 100},  {-40, 100},  {-40, 10},
                              {90, -60},   {210, -10}, {320, 40},   {400, -10}};
    // Shifts each point down to the line's height and then converts it to world units: (-420, -40)
    // becomes (-420, -510) and then about (-1.91, -2.32).
    for (Vec2& point : through) point = (point + Vec2(0, LINE_HEIGHT)) / WORLD_SCALE;
    return Curve::Through(through);
}

void BuildProgressLine(Loading& loading) {
    auto& guide = SceneObject::Create("Guide").Add<Spline>(GuideCurve());
    // The mode is set before Rebuild so that the rebuilt samples follow it.
    guide.sampleMode = SampleMode::Uniform;
    guide.Rebuild();
    loading.loadingSpline = guide;
    loading.loadingLineColor = Theme::CORAL;

    loading.dotContainer = SceneObject::Create("Dots");
    loading.dotTemplate = [](SceneObject& dot) {
        dot.name = "Dot";
        AddWorldSprite(dot, "loading/dot", DOT_ORDER);
    };
    loading.pencil = SceneObject::Create("Pencil");
    AddWorldSprite(*loading.pencil, "loading/pencil", PENCIL_ORDER);
}

void BuildTitle(Loading& loading, Camera& camera) {
    Canvas& canvas = ScreenCanvas("LoadingScreen", CANVAS_ORDER);
    canvas.SetMode(CanvasMode::Camera);
    canvas.sortingLayer = SortingLayer::Default;
    canvas.SetCamera(camera);
    PaperDoodles(SafeArea(canvas));

    UiRect& stage = canvas.Area().CreateChild("Stage").Center(STAGE_SIZE);
    UiRect& rainbow = Artwork(stage, "Rainbow", "loading/rainbow").Area().SetAnchoredY(40);
    // With no height the rainbow is invisible at first; it appears as its vertical scale grows.
    rainbow.Object().SetLocalScale({1, 0, 1});
    loading.paintPanel = rainbow.Object();

    UiRect& logo = Artwork(stage, "Logo", "logo/logo").Area();
    // The stage's top lies half the spare height below the screen's top. For a canvas 2000 high
    // and a logo of 300 this is 300 + 300 = 600, which places the logo one full height above the
    // screen.
    const float aboveScreen = (canvas.Size().y - STAGE_SIZE.y) / 2 + logo.Height();
    loading.logoRect = logo.Pin(Anchor::TOP, {0, aboveScreen}, logo.Size()).Object();
}

}  // namespace

void BuildLoadingScene() {
    CreateServiceObjects();
    CreateLongLivedObjects();

    auto& loading = SceneObject::Create("Loading").Add<Loading>();
    loading.showAppOpenController = loading.Object().Add<ShowAOAController>();
    loading.showAppOpenController->_placement = "loading";
    BuildTitle(loading, CreateCamera());
    BuildProgressLine(loading);
}

}  // namespace huevella
