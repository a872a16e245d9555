/*
 * Puts the playing screen together from code: camera, touch input, pen, HUD, tutorial, painting
 * and play loop. The builders create objects, fill in the fields of their components and return
 * the component that others need. BuildGameplayScene passes these results from one to the next and
 * ends with the GameplayController, which receives the parts it plays with. Nothing here runs per
 * frame; later control comes through the components themselves and through the swatch and undo
 * handlers bound during the build. SoundManager::Instance must exist beforehand, since the pen's
 * sounds use its mixer.
 */
#include "app/scenes/GameplayScene.h"

#include <climits>

#include "app/scenes/CompletionScreen.h"
#include "app/scenes/GameplayHud.h"
#include "app/scenes/TutorialOverlays.h"
#include "app/theme/Effects.h"
#include "app/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "gameplay/completion/MediaSharing.h"
#include "gameplay/drawing/LineGenerator.h"
#include "gameplay/drawing/PenController.h"
#include "gameplay/drawing/TouchController.h"
#include "gameplay/hud/GameplayUIController.h"
#include "gameplay/hud/TutorialController.h"
#include "gameplay/painting/PaintController.h"
#include "gameplay/painting/RenderTextureToMesh.h"
#include "gameplay/play/GameCameraController.h"
#include "gameplay/play/GameplayController.h"
#include "gameplay/play/PlayTimeTracker.h"
#include "gameplay/play/UndoController.h"
#include "services/ads/ShowHideBannerController.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

constexpr float CAMERA_DEPTH = -10;
/// The tip closes 80% of the gap to the finger in each physics step.
constexpr float PEN_MOVE_SPEED = 2000;

/// What lies over the picture, back to front. All of it is under any popup.
enum class Overlay { EndDot = -10, Cross, Sparkle, PenShadow, PenTip, PenColor, PenShell };

// The layer and order are set after the constructor has run, so they replace whatever it chose.
// The enum value is the sorting order itself: EndDot is -10, Cross -9, and so on up to PenShell at
// -4.
template <class T, class... Args>
T& AddOverlay(SceneObject& object, Overlay place, Args&&... args) {
    T& renderer = object.Add<T>(std::forward<Args>(args)...);
    renderer.sortingLayer = SortingLayer::Popup;
    renderer.sortingOrder = static_cast<int>(place);
    return renderer;
}

Camera& BuildCamera() {
    Camera& camera = SceneObject::Create("Main Camera").Add<Camera>();
    camera.Object().SetPosition({0, 0, CAMERA_DEPTH});
    camera.background = Theme::PAPER;
    // Far enough out for the largest picture from the start, so that the view keeps still.
    const float halfPicture = PictureMetrics::BOX_SIZE / 2;
    // The orthographic size is half the height of the view in world units. If the screen is 2000
    // pixels high and the clear square 1000, the size is twice halfPicture, so the view is two
    // picture boxes high and one box covers exactly those 1000 pixels. The clear side must not be
    // zero.
    camera.orthographicSize = halfPicture * Screen::Size().y / PictureSideInPixels();
    return camera;
}

// The loop starts with its object but muted, so it is heard by unmuting and needs no start at the
// moment of drawing. The pen calls this twice on one object and gets two separate sources, both
// under the sound effects volume.
AudioSource& ScratchLoop(SceneObject& pen, std::string_view clip) {
    AudioSource& source = pen.Add<AudioSource>();
    source.SetClip(LoadAudioClip(clip));
    source.loop = true;
    source.muted = true;
    source.playWhenEnabled = true;
    source.mixer = SoundManager::Instance->audioMixer;
    source.mixerParameter = SoundManager::SFX_PARAMETER;
    return source;
}

PenController& BuildPen(Camera& camera) {
    SceneObject& object = SceneObject::Create("Pen");
    object.SetAngles({0, 0, -60});
    PenController& pen = object.Add<PenController>();
    pen.mainCamera = camera;
    pen.penMoveSpeed = PEN_MOVE_SPEED;
    pen.penTipRigidbody = object.Add<Body>();
    pen.penTipCollider = object.Add<CircleCollider>();
    // The body and collider sit on the root, while the resting scale is set on PenContainer below
    // it. Scaling the drawn pen therefore leaves the radius of the tip alone.
    pen.penTipCollider->radius = PictureMetrics::PEN_TIP_RADIUS;
    pen.lineAudioSource = ScratchLoop(object, "scratch_line");
    pen.colorAudioSource = ScratchLoop(object, "scratch_color");

    SceneObject& container = object.CreateChild("PenContainer");
    container.SetLocalScale(PenController::RESTING_SCALE);
    SceneObject& body = container.CreateChild("PenBody");
    // The layers start without a sprite; only their place in the drawing order is fixed here. All
    // hang under PenBody, so moving that moves the whole drawing.
    const auto layer = [&body](std::string name, Overlay place) -> SpriteRenderer& {
        return AddOverlay<SpriteRenderer>(body.CreateChild(std::move(name)), place);
    };
    pen.penTransform = body;
    pen.penShadowSpriteRenderer = layer("Shadow", Overlay::PenShadow);
    pen.penTipSpriteRenderer = layer("Tip", Overlay::PenTip);
    pen.penColorSpriteRenderer = layer("Color", Overlay::PenColor);
    pen.penShellpriteRenderer = layer("Shell", Overlay::PenShell);
    return pen;
}

void BuildGuideDot(SceneObject& root) {
    root.name = "GuideDot";
    // Over every area, and under the outlines, which cover the dots as they grow.
    root.Add<SpriteRenderer>(LoadSprite("play/guide_dot")).sortingOrder = INT_MAX;
}

LineGenerator& BuildLineGenerator() {
    SceneObject& object = SceneObject::Create("LineGenerator");
    const auto marker = [&object](std::string name, std::string_view sprite,
                                  Overlay place) -> SpriteRenderer& {
        SceneObject& child = object.CreateChild(std::move(name));
        // Switched off before the renderer is added, so neither the cross nor the end dot shows
        // until something activates it.
        child.SetActive(false);
        return AddOverlay<SpriteRenderer>(child, place, LoadSprite(sprite));
    };
    LineGenerator& tracer = object.Add<LineGenerator>();
    tracer.dotContainer = object.CreateChild("GuideDots");
    tracer.dotPrefab = BuildGuideDot;
    tracer.crossSpriteRenderer = marker("StartCross", "play/cross", Overlay::Cross);
    tracer.dotSpriteRenderer = marker("EndDot", "play/end_dot", Overlay::EndDot);
    tracer.completeLineEffect = AddOverlay<ParticleEffect>(object.CreateChild("LineSparkle"),
                                                           Overlay::Sparkle, LineSparkle());
    return tracer;
}

PaintController& BuildPainting(Camera& camera, const GameplayUIController& hud) {
    PaintController& painting = SceneObject::Create("Painting").Add<PaintController>();
    painting.mainCamera = camera;
    painting.drawMeshFilter = painting.Object().Add<MeshFilter>();
    painting.drawMeshRenderer = painting.Object().Add<MeshRenderer>();
    painting.paintBackgroundMaterial = std::make_shared<Material>("Flat");
    painting.blinkingMaterial = std::make_shared<Material>("Custom/BlinkingPattern");
    painting.blinkingMaterial->SetMainTexture(LoadSprite("play/pattern").texture);
    painting.brushMaterial = std::make_shared<Material>("Custom/BrushMaterial");
    // No second material is made: both fields get the one brush material, so a property set
    // through either shows in both.
    painting.brushMaterialNonStencil = painting.brushMaterial;
    painting.paintMeshMaterialStencil = std::make_shared<Material>("Custom/PaintQuad");
    painting.renderTextureToMesh = SceneObject::Create("PaintQuad").Add<RenderTextureToMesh>();
    painting.renderTextureToMesh->material = painting.paintMeshMaterialStencil;

    for (int slot = 0; slot < PaintController::SWATCH_COUNT; ++slot) {
        // The HUD must already hold an image for every slot from 0 to SWATCH_COUNT - 1, each with
        // a Button above it, because the search result is dereferenced at once. The handler below
        // takes the slot by value, as the loop variable has moved on by the time of a click.
        Button& swatch = *hud.colorSelectImages.at(slot)->Object().FindAbove<Button>();
        swatch.onClick.Add(painting, [&painting, slot] { painting.ColorButtonClicked(slot); });
    }
    return painting;
}

GameCameraController& BuildCameraController(Camera& camera) {
    auto& controller = camera.Object().Add<GameCameraController>();
    controller.cameraTransform = camera.Object();
    controller.mainCamera = camera;
    return controller;
}

void WishForBanner() {
    auto& banner = SceneObject::Create("GameplayBanner").Add<ShowHideBannerController>();
    banner._showOnEnabled = true;
    banner._position = QuorvaneFoundation::BannerPosition::Bottom;
}

}  // namespace

// The order matters. The play loop needs the pen and the HUD, and the line generator the play loop.
// In each frame the touch is judged first, then the pen moves, and then the brush paints. The pen
// catalogue that the pen needs outlives the scenes.
void BuildGameplayScene() {
    WishForBanner();
    Camera& camera = BuildCamera();
    TouchController& touch = SceneObject::Create("Touch").Add<TouchController>();
    PenController& pen = BuildPen(camera);

    UndoController& undo = SceneObject::Create("UndoController").Add<UndoController>();
    GameplayUIController& hud = BuildGameplayHud(camera, undo);
    // Touch is created before the HUD to keep its place ahead of the pen in the frame, so its
    // buttons can only be handed over here, once the HUD exists.
    touch.undoBtn = hud.undoBtn;
    touch.confirmColorBtn = hud.confirmColorFillBtn;
    TutorialController& tutorial = BuildTutorialOverlays(hud, pen);
    MediaSharing& sharing = BuildCompletionScreen(hud);
    PaintController& painting = BuildPainting(camera, hud);

    SceneObject& object = SceneObject::Create("GameplayController");
    GameplayController& game = object.Add<GameplayController>();
    game.mainCamera = camera;
    game.touchController = touch;
    game.penController = pen;
    game.paintController = painting;
    game.tutorialController = tutorial;
    game.mediaSharing = sharing;
    game.levelContainer = SceneObject::Create("Level");
    game.gameCameraController = BuildCameraController(camera);
    game.playTimeTracker = object.Add<PlayTimeTracker>();
    game.lineGenerator = BuildLineGenerator();
    game.undoController = undo;
    // Bound last, when the game's fields are filled in, so that an undo cannot reach a half-built
    // play loop.
    undo.OnUndo.Add(game, &GameplayController::OnUndo);
}

}  // namespace huevella
