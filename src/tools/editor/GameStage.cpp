/*
 * Puts as much of the game into the editor's scene as a tool there needs: a play loop, a level's
 * finished picture, or the things popups count on. StagePicture sets up the main camera, gets the
 * loop from StagePlayLoop and adds each area to the loop's colorAreaList, then turns the splines
 * into polylines and switches the decor on. StagePlayLoop hands back a loop that is already there,
 * whereas StagePopups throws if there is one, so a scene takes either the loop or the popups.
 */
#include "tools/editor/GameStage.h"

#include "app/Registry.h"
#include "app/scenes/LongLivedObjects.h"
#include "app/theme/Pens.h"
#include "engine/scene/Scenes.h"
#include "engine/shapes/Polyline.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/PictureMetrics.h"
#include "gameplay/painting/ColorArea.h"
#include "gameplay/pens/GameResourceManager.h"
#include "gameplay/play/GameplayController.h"
#include "tools/support/Colliders.h"
#include "tools/support/EditorHooks.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Pointing.h"

namespace huevella::tools {
namespace {

constexpr float OUTLINE_TOLERANCE = 0.005f;
// The screenshot goes one unit down and one closer, and must then still see the largest picture.
constexpr float PICTURE_VIEW_SIZE = PictureMetrics::BOX_SIZE / 2 + 2.4f;
// In world units; the marker painter turns it into pixels, so the dot grows and shrinks with the
// picture.
constexpr float START_MARK_RADIUS = 0.28f;

/// Marks where the pen starts in an area with the area's number.
class StartMark final : public Component, public EditorHooks {
public:
    StartMark(Vec2 position, std::size_t number) : position(position, 0), number(number) {}

    void OnDrawMarkers(Markers& markers) override {
        markers.Dot(position, START_MARK_RADIUS, BLACK.WithAlpha(0.5f));
        markers.Label(position, std::to_string(number), WHITE);
    }

private:
    Vec3 position;
    std::size_t number;
};

void StageArea(ColorAreaConfig& config, GameplayController& game) {
    SceneObject& object = SceneObject::Create(config.Object().name);
    // The size is read before the area joins the list, so the first area is marked 0. In a list
    // that began empty, this is also the number by which AreaCalled in Jobs.cpp finds the area.
    object.Add<StartMark>(config.startPosition, game.colorAreaList.size());
    ColorArea& area = object.Add<ColorArea>();
    area.Setup(config);
    game.colorAreaList.emplace_back(area);

    // This collider belongs to no object. It only turns the boundary into a mesh and is gone when
    // the function returns.
    PolygonCollider shape;
    shape.SetPoints(config.boundaryPoints);
    ShowMesh(object, shape.CreateMesh(), PlainMaterial(config.rightColor)).sortingOrder =
        config.sortingOrder;
}

void StageOutline(const Spline& spline) {
    const auto& config = spline.Object().Get<OutlineConfig>();
    Polyline& line = spline.Object().Add<Polyline>();
    for (const Vec2 point : spline.GetCurve().Flatten(OUTLINE_TOLERANCE)) {
        line.points.push_back({{point, 0}, BLACK, PictureMetrics::LINE_THICKNESS});
    }
    line.thickness = config.lineWidth;
    line.closed = config.isLoop || spline.GetCurve().closed;
    line.joins = config.isRoundJoin ? LineJoins::Round : LineJoins::Mitred;
    line.caps = LineCaps::Round;
    line.sortingOrder = config.sortingOrder;
}

}  // namespace

GameplayController& StagePlayLoop() {
    if (auto* staged = Scenes::FindComponent<GameplayController>()) return *staged;
    // It is kept asleep until it has been told not to load a level.
    SceneObject& object = SceneObject::Create("GameplayController");
    object.SetActive(false);
    auto& game = object.Add<GameplayController>();
    game.enableLoadLevel = false;
    game.mainCamera = MainCamera();
    object.SetActive(true);
    return game;
}

void StagePicture(const LevelController& level) {
    MainCamera().background = WHITE;
    // An orthographic size is half the height of the view, which is why the constant starts from
    // half the box.
    MainCamera().orthographicSize = PICTURE_VIEW_SIZE;
    GameplayController& game = StagePlayLoop();
    for (const auto& config : level.colorAreaConfigs) StageArea(*config, game);
    for (const auto& spline : level.lineSplines) StageOutline(*spline);
    for (const auto& decor : level.decorGameObjects) decor->SetActive(true);
}

void StagePopups() {
    // They would stop the play loop's pen, and a staged one has none.
    if (GameplayController::Instance)
        throw std::invalid_argument("A popup cannot open over a picture");
    RegisterScenesAndTemplates();
    CreateSound();
    SceneObject::Create("Pens").Add<GameResourceManager>().gamePenData = PenCatalogue();
}

}  // namespace huevella::tools
