/*
 * Keeps a table of small scenes in which the tools can be tried by hand, and finds them by name. A
 * caller passes a new object to a scene's build function, which equips it, adds whatever boards,
 * polygons or meshes the tool works on, and returns; from then on the components act in the frames
 * that follow. A tool whose command has to be called from outside is added through AddPressable,
 * which ties the command to a press of the pointer. The other helpers supply the surroundings:
 * Board a quad with a material of its own, InkedFilter a visible mesh, and AddPolygon a collider.
 */
#include "tools/editor/TryOut.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Immediate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/shapes/Polyline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/window/Clipboard.h"
#include "tools/editor/GameStage.h"
#include "tools/experiments/DebugAids.h"
#include "tools/experiments/MeshExperiments.h"
#include "tools/experiments/Placeholders.h"
#include "tools/experiments/PointerExperiments.h"
#include "tools/experiments/TextureExperiments.h"
#include "tools/export/MeshExporter.h"
#include "tools/polygons/Subtractors.h"
#include "tools/strokes/Drawers.h"
#include "tools/strokes/FixedShapes.h"
#include "tools/strokes/MeshHelper.h"
#include "tools/strokes/SurfacePainters.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Primitives.h"

namespace huevella::tools {
namespace {

constexpr Color INK = Color::Hex(0xffb020);
constexpr float BOARD_SIDE = 5;

/// Runs a command that is meant to be started by hand, at each press beside the UI.
class OnPress final : public Component {
public:
    explicit OnPress(Callback<> action) : action(std::move(action)) {}

protected:
    void OnUpdate() override {
        // A press over the UI is left to the UI and does not run the command.
        if (Input::WasPointerPressed() && !Ui::IsPointerOverUi()) action();
    }

private:
    Callback<> action;
};

// Adds a component and, on the same object, the OnPress that runs its command. The command may be
// a member function or anything callable with a T&, since std::invoke takes both. The callback
// holds a reference to the component, which must therefore live as long as the OnPress does.
template <class T, class Command>
T& AddPressable(SceneObject& object, Command command) {
    T& component = object.Add<T>();
    object.Add<OnPress>(
        Callback<>(component, [&component, command] { std::invoke(command, component); }));
    return component;
}

// Each board gets a new material, so a tool that changes it affects no other object.
MeshRenderer& Board(const char* shader) {
    SceneObject& board = CreateQuad("Board");
    board.SetLocalScale(BOARD_SIDE);
    auto& renderer = board.Get<MeshRenderer>();
    renderer.material = std::make_shared<Material>(shader);
    return renderer;
}

// Without a mesh it only prepares a filter and an ink material, for a component that builds the
// mesh later, as in FixedDiscs and Capsule.
MeshFilter& InkedFilter(SceneObject& object, std::shared_ptr<Mesh> mesh = nullptr) {
    ShowMesh(object, std::move(mesh), PlainMaterial(INK));
    return MeshFilterOf(object);
}

PolygonCollider& AddPolygon(SceneObject& object, std::vector<Vec2> points) {
    auto& collider = object.Add<PolygonCollider>();
    collider.SetPoints(std::move(points));
    return collider;
}

// The second argument is half the side: a centre of (0, 0) and a half of 2 give the corners (-2,
// -2), (2, -2), (2, 2) and (-2, 2), counter-clockwise.
PolygonCollider& Square(Vec2 center, float half) {
    return AddPolygon(SceneObject::Create("Square"), {center - half, center + Vec2(half, -half),
                                                      center + half, center + Vec2(-half, half)});
}

// The third point is a notch that makes the outline concave, so a tool has to cope with a region
// that lies between the corners and yet outside the shape.
PolygonCollider& AddArrowHead(SceneObject& object) {
    return AddPolygon(object, {{0, 2}, {-2, -2}, {0, -1}, {2, -2}});
}

void AddTip(SceneObject& object) {
    InkedFilter(object, MeshHelper::CreateCircleMesh(0.3f, 32));
}

void LineDrawing(SceneObject& object) {
    auto& drawer = object.Add<LineMeshDrawer>();
    drawer.material = PlainMaterial(INK);
    drawer.lineWidth = 0.4f;
}

void DiscDrawing(SceneObject& object) {
    auto& drawer = object.Add<CircularMeshDrawer>();
    drawer.material = PlainMaterial(INK);
    drawer.radius = 0.25f;
    // Less than a disc's diameter of 0.5, so two discs just this far apart still overlap.
    drawer.distanceThreshold = 0.4f;
}

void FixedDiscs(SceneObject& object) {
    auto& builder = object.Add<CombinedCircularMeshBuilder>();
    builder.meshFilter = InkedFilter(object);
    // The centres lie about 2.9 to 3 units apart, more than two radii, so the discs do not touch
    // although they share a mesh.
    builder.positions = {{-1.5f, -1}, {0, 1.5f}, {1.5f, -1}};
    builder.radius = 1;
}

void Capsule(SceneObject& object) {
    auto& builder = object.Add<LineWithCapsMeshBuilder>();
    builder.meshFilter = InkedFilter(object);
    builder.startPoint = {-1.5f, -1};
    builder.endPoint = {1.5f, 1.5f};
    builder.radius = 0.8f;
}

void CircleOnBoard(SceneObject& object) {
    object.Add<DrawCircleOnMesh>().targetMeshRenderer = Board("Standard");
}

void PaintOnBoard(SceneObject& object) {
    // The painter and the board's renderer share one material, so what the painter changes in it
    // shows on the board.
    object.Add<PainterScript>().paintableMaterial = Board("Tools/PaintAtPosition").material;
}

// The stamper sits on the board and not on the scene's own object, which stays empty.
void StampOnBoard(SceneObject& /*object*/) {
    MeshRenderer& board = Board("Tools/StampAtPosition");
    auto& stamper = board.Object().Add<TESTDrawOnMesh>();
    stamper.material = board.material;
    stamper.drawTexture = LoadSprite("ui/star_on").texture;
    stamper.drawSize = 0.3f;
}

void Hole(SceneObject& object) {
    auto& subtractor = object.Add<PolygonSubtractor>();
    subtractor.originalPolygon = Square({0, 0}, 2);
    // This square spans -0.5 to 1.1 in x and -0.6 to 1.0 in y, wholly within the large one that
    // reaches from -2 to 2, so what it leaves is a hole and not a notch.
    subtractor.subtractPolygon = Square({0.3f, 0.2f}, 0.8f);
    subtractor.subtractPolygon->SetEnabled(false);
}

void Bite(SceneObject& object) {
    auto& subtractor = object.Add<PolygonSubtractorExtend>();
    subtractor.targetPolygon = Square({0, 0}, 2);
    // This one spans -2.5 to -0.5 in x and 0.5 to 2.5 in y. It covers the large square's corner at
    // (-2, 2) and sticks out on both sides, so it cuts the outline itself.
    subtractor.subtractorPolygon = Square({-1.5f, 1.5f}, 1);
    subtractor.subtractorPolygon->SetEnabled(false);
}

void GridPoints(SceneObject& object) {
    auto& distributor = object.Add<TestDistributePoint>();
    distributor.polygonCollider2D = AddArrowHead(object);
    distributor.pointSpacing = 0.2f;
    // The prefab is a function that equips the object it is given. The mesh is made inside it, so
    // each dot has its own.
    distributor.pointPrefab = [](SceneObject& dot) {
        InkedFilter(dot, MeshHelper::CreateCircleMesh(0.05f, 12));
    };
}

void DraggedTip(SceneObject& object) {
    auto& pen = object.Add<TestPen>();
    pen.mainCamera = Camera::Main();
    // The body and the tip's mesh are on the same object, so moving the body carries the visible
    // tip along.
    pen.penTipRigidbody = object.Add<Body>();
    AddTip(object);
}

void FollowingTip(SceneObject& object) {
    object.Add<TestPenMove>().mainCam = Camera::Main();
    // The object itself lies in the camera's plane, where nothing is seen.
    SceneObject& tip = object.CreateChild("Tip");
    tip.SetLocalPosition({0, 0, 1});
    AddTip(tip);
}

// A template for Masks: it equips the root with a disc and a child with a stripe, and tells
// TestColorArea which renderer is which. Both renderers start without a material; the two
// materials are given to the SpriteMaskTest instead.
void MaskedPair(SceneObject& root) {
    SceneObject& stripe = root.CreateChild("Stripe");
    stripe.SetLocalScale({5, 0.8f, 1});
    auto& area = root.Add<TestColorArea>();
    area.color1 = ShowMesh(root, MeshHelper::CreateCircleMesh(1.4f, 48), nullptr);
    area.color2 = ShowMesh(stripe, QuadMesh(), nullptr);
}

void Masks(SceneObject& object) {
    auto& test = AddPressable<SpriteMaskTest>(object, &SpriteMaskTest::CreateNewMesh);
    test.backgroundMaterial = std::make_shared<Material>("Custom/PaintMeshShader");
    test.textureMaterial = std::make_shared<Material>("Tools/StencilMasked");
    test.colorAreaObj = MaskedPair;
}

void FilledPolygon(SceneObject& object) {
    AddArrowHead(object);
    AddPressable<CreateMeshFromPolygon>(object, [](CreateMeshFromPolygon& tool) {
        tool.Create(INK);
        // Set after Create, so that the ink is what remains on the renderer whatever Create has
        // put there. This is done again at each press.
        tool.meshRenderer->material = PlainMaterial(INK);
    });
}

void CombinedQuads(SceneObject& object) {
    InkedFilter(object);
    auto& combiner = AddPressable<TESTCombineMesh>(object, &TESTCombineMesh::TEST);
    // The sign places and turns the two parts: one at (-1.3, -1) turned by -20, the other at (1.3,
    // 1) turned by 20. They get a mesh but no material here, so it is the wires, switched on for
    // this scene in the table, that show them before the press.
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& part = SceneObject::Create("Part");
        part.SetPosition({side * 1.3f, side, 0});
        part.SetAngles({0, 0, side * 20});
        part.SetLocalScale(2);
        combiner.meshFilters.emplace_back(MeshFilterOf(part));
        MeshFilterOf(part).mesh = QuadMesh();
    }
}

void SimplifiedDisc(SceneObject& object) {
    InkedFilter(object, MeshHelper::CreateCircleMesh(2.5f, 48));
    AddPressable<SimplifyMeshComponent>(object, &SimplifyMeshComponent::Simplify);
}

void ExportedDisc(SceneObject& object) {
    AddTip(object);
    object.Add<MeshExporter>();
}

// Four objects of different kinds each get a snapper with the command that suits them. Each also
// has its own OnPress, so a single press beside the UI runs all four commands.
void SnappedCorners(SceneObject& object) {
    StagePlayLoop();
    object.SetPosition({-1.3f, 1.5f, 0});
    object.Add<SpriteRenderer>(LoadSprite("ui/star_on"));
    AddPressable<DebugObjectSnapper>(object, &DebugObjectSnapper::LogSpriteRendererInfo);

    SceneObject& disc = SceneObject::Create("Disc");
    disc.SetPosition({1.3f, 1.5f, 0});
    InkedFilter(disc, MeshHelper::CreateCircleMesh(0.8f, 32));
    AddPressable<DebugObjectSnapper>(disc, &DebugObjectSnapper::LogMeshRenderInfo);

    Polyline& line = SceneObject::Create("Line").Add<Polyline>();
    line.points = {{{-2, -1, 0}}, {{0, 0, 0}}, {{2, -1, 0}}};
    line.thickness = 0.15f;
    AddPressable<DebugObjectSnapper>(line.Object(), &DebugObjectSnapper::LogPolylineInfo);

    UiRect& frame =
        Canvas::Create("Canvas").Area().CreateChild("Frame").Center({600, 200}, {0, -450});
    frame.Add<UiImage>(WHITE.WithAlpha(0.2f));
    AddPressable<DebugObjectSnapper>(frame.Object(), &DebugObjectSnapper::LogRectTransform);
}

void PenShop(SceneObject& object) {
    // This must come first: it throws if a play loop is there, and the templates, sounds and pens
    // have to be in place before a press runs Test.
    StagePopups();
    AddPressable<TestPopup>(object, &TestPopup::Test);
}

// Only a program with a window reaches the system's clipboard.
void CopiedTags(SceneObject& object) {
    AddPressable<TestScript>(object, [](TestScript&) {
        // Within this namespace the plain name means the tools' own Clipboard, which is why the
        // engine's is written out in full below.
        Clipboard::CopyToClipboard();
        Log::Info("On the clipboard: {}", huevella::Clipboard::Text());
    });
}

void TextureOnQuad(SceneObject& object) {
    object.SetLocalScale(BOARD_SIDE);
    object.Add<TestGraphicRT>();
    TestGraphic& graphic = AddPressable<TestGraphic>(object, [](TestGraphic& ready) {
        // The texture and the projection are read from the component at the press, so they need
        // not exist yet while the scene is being built.
        Immediate::DrawMesh(*ready.renderTexture, *MeshHelper::CreateCircleMesh(1, 96),
                            *PlainMaterial(INK), Mat4(1), ready.projection);
    });
    auto& shown = object.Add<ApplyRenderTextureToMeshFilter>();
    shown.material = PlainMaterial(WHITE);
    shown.testGraphic = graphic;
}

void SquareIntoTexture(SceneObject& object) {
    auto& drawer = object.Add<DrawMeshToRenderTexture>();
    drawer.customMaterial = PlainMaterial(INK);
    drawer.renderTexture = std::make_shared<RenderTexture>(256, 256);

    SceneObject& monitor = SceneObject::Create("Monitor");
    monitor.SetPosition({-1.5f, -2, 0});
    // The sprite shares the texture the drawer draws into, so the result shows up here without
    // being copied.
    monitor.Add<SpriteRenderer>(Sprite{drawer.renderTexture});
}

// The order is the one in which List prints the scenes. A name is both what Named looks for and
// the name given to the scene's object, and it must be unique, since the first match is taken. The
// last value, written only where it is true, turns on the wires.
constexpr TryOut SCENES[] = {
    {"LineMeshDrawer", "Move the pointer.", LineDrawing},
    {"CircularMeshDrawer", "Move the pointer.", DiscDrawing},
    {"CombinedCircularMeshBuilder", "Three discs in one mesh.", FixedDiscs},
    {"LineWithCapsMeshBuilder", "A capsule.", Capsule},
    {"DrawCircleOnMesh", "Press on the board: a disc flashes up.", CircleOnBoard},
    {"PainterScript", "Drag over the board.", PaintOnBoard},
    {"TESTDrawOnMesh", "Press on the board.", StampOnBoard},
    {"PolygonSubtractor", "A square with a hole in its path.", Hole},
    {"PolygonSubtractorExtend", "A square with a corner bitten off.", Bite},
    {"TestDistributePoint", "Press to mark the grid points.", GridPoints},
    {"TestPen", "Drag anywhere to pull the tip along.", DraggedTip},
    {"TestPenMove", "Move the pointer.", FollowingTip},
    {"SpriteMaskTest", "Press for a disc with a masked stripe.", Masks},
    {"CreateMeshFromPolygon", "Press to fill the polygon.", FilledPolygon},
    {"TESTCombineMesh", "Press to merge the two quads.", CombinedQuads, true},
    {"SimplifyMeshComponent", "Press to halve the triangles.", SimplifiedDisc, true},
    {"MeshExporter", "The key E exports the disc to the data folder.", ExportedDisc},
    {"DebugObjectSnapper", "Press to mark the corners.", SnappedCorners},
    {"TestPopup", "Press to open the pen shop.", PenShop},
    {"Clipboard", "Press to copy the tags.", CopiedTags},
    {"ApplyRenderTextureToMeshFilter", "Press to draw into the quad's texture.", TextureOnQuad,
     true},
    {"DrawMeshToRenderTexture", "The square, and below it the texture.", SquareIntoTexture},
};

}  // namespace

std::span<const TryOut> TryOut::All() {
    return SCENES;
}

// The name must match exactly, including upper and lower case. The reference points into the
// constant table and stays valid for the whole run of the program.
const TryOut& TryOut::Named(std::string_view name) {
    for (const TryOut& scene : SCENES) {
        if (scene.name == name) return scene;
    }
    throw std::invalid_argument(fmt::format("There is no try-out scene {}", name));
}

}  // namespace huevella::tools
