// One of the components has an operation named like the macro.
#define GTEST_DONT_DEFINE_TEST 1

#include "engine/scene/Scenes.h"
#include "engine/window/Clipboard.h"
#include "support/EngineTest.h"
#include "tools/Near.h"
#include "tools/experiments/DebugAids.h"
#include "tools/experiments/MeshExperiments.h"
#include "tools/experiments/Placeholders.h"
#include "tools/experiments/PointerExperiments.h"
#include "tools/level/ColorAreaMesh.h"
#include "tools/strokes/Drawers.h"
#include "tools/strokes/FixedShapes.h"
#include "tools/strokes/MeshHelper.h"
#include "tools/strokes/SurfacePainters.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Primitives.h"

namespace huevella::tools {
namespace {

// Gives the pointer-driven components a square screen and a camera, so that tests can speak of
// world positions. At turns such a position into the screen point that the input helpers take, and
// works only once SetUp has made the camera.
class Prototypes : public EngineTest {
protected:
    // Done in the constructor so that the size is already in place when EngineTest::SetUp runs.
    Prototypes() { config.screen = {512, 512}; }

    void SetUp() override {
        EngineTest::SetUp();
        camera = Make<Camera>();
        camera->orthographicSize = 4;
        camera->Object().SetPosition({0, 0, -10});
        // Starts the pointer at the world's origin, from which the drawer tests measure their
        // first move.
        Input::ReportPointerMove(At(0, 0));
    }

    template <class T>
    static T& Make() {
        return SceneObject::Create().Add<T>();
    }

    Vec2 At(float x, float y) const { return camera->WorldToScreen({x, y, 0}); }

    Handle<Camera> camera;
};

TEST_F(Prototypes, LineDrawerKeepsASegmentForEveryMoveAndWidensThemToTheBrush) {
    auto& drawer = Make<LineMeshDrawer>();
    drawer.material = PlainMaterial(BLACK);
    // A still pointer leaves one dot, of a quad and two caps, however long it stays.
    RunFrames(10);
    // Ten frames with one dot's worth of vertices show that a frame without movement adds nothing.
    // The drag then brings a second segment of 42, which makes 84.
    EXPECT_EQ(drawer.combinedMesh->Vertices().size(), 42u);
    DragTo(At(2, 0));
    EXPECT_NEAR(drawer.combinedMesh->Bounds().Height(), 0.05, 1e-4);
    RunSeconds(1);
    EXPECT_NEAR(drawer.combinedMesh->Bounds().Height(), 0.1, 1e-4);
    EXPECT_EQ(drawer.combinedMesh->Vertices().size(), 84u);
}

TEST_F(Prototypes, DiscDrawerStampsOnlyBeyondItsThreshold) {
    auto& drawer = Make<CircularMeshDrawer>();
    drawer.material = PlainMaterial(BLACK);
    drawer.distanceThreshold = 0.5f;
    RunFrames();
    DragTo(At(0.5f, 0));
    // A distance of exactly 0.5 is not beyond the threshold. The next move is again 0.5 long yet
    // stamps a disc, so the distance counts from the origin and not from the last pointer
    // position.
    EXPECT_TRUE(drawer.combinedMesh->Vertices().empty());
    DragTo(At(1, 0));
    EXPECT_EQ(drawer.combinedMesh->Vertices().size(), 37u);
    // A disc of radius 1 with 36 triangles has an area of 3.126, which is 0.016 short of PI and
    // within the tolerance.
    EXPECT_NEAR(ColorAreaMesh::CalculateMeshArea(*drawer.combinedMesh), PI, 0.02);
    EXPECT_TRUE(log.Contains("Circle added at (1.00, 0.00, 0.00)"));
}

TEST_F(Prototypes, WhatIsNotAssignedIsLogged) {
    Make<LineMeshDrawer>();
    Make<LineWithCapsMeshBuilder>();
    Make<TESTCombineMesh>().TEST();
    RunFrames(2);
    // Two frames have run, so a count of 1 shows a message that is not repeated from frame to
    // frame.
    EXPECT_EQ(log.Count("Material is not assigned!"), 1);
    EXPECT_EQ(log.Count("Material or mesh is null!"), 2);
    EXPECT_EQ(log.Count("mesh filter"), 2);
}

TEST_F(Prototypes, FixedShapesAreBuiltAtTheStart) {
    auto& discs = Make<CombinedCircularMeshBuilder>();
    discs.meshFilter = Make<MeshFilter>();
    discs.positions = {{0, 0}, {1, 0}, {2, 0}};
    // Too few for a disc, so three are used: a centre and three rim points make 4 vertices, or 12
    // for three discs.
    discs.segments = 2;
    auto& capsule = Make<LineWithCapsMeshBuilder>();
    capsule.meshFilter = Make<MeshFilter>();
    RunFrames();

    const std::vector<int>& triangles = discs.meshFilter->mesh->Triangles();
    EXPECT_EQ(discs.meshFilter->mesh->Vertices().size(), 12u);
    // A disc takes 9 indices, so the third starts at 18 with vertex 8 as its centre. Its last
    // triangle wraps round from 11 to 9.
    EXPECT_EQ(std::vector(triangles.begin() + 18, triangles.end()),
              (std::vector{8, 9, 10, 8, 10, 11, 8, 11, 9}));
    EXPECT_EQ(capsule.meshFilter->mesh->Vertices().size(), 76u);
    EXPECT_EQ(capsule.meshFilter->mesh->Triangles().size(), 432u);
}

TEST_F(Prototypes, PainterTakesTheUvOfItsOwnMeshUnlessSomethingIsInFront) {
    SceneObject& board = CreateQuad("Board");
    board.SetLocalScale(4);
    board.SetAngles({0, 0, 90});
    CreateSphere("Obstacle").SetPosition({-1, 0, -1});
    CreateSphere("Behind").SetPosition({1, 0, 1});
    Material& material =
        *(Make<PainterScript>().paintableMaterial = board.Get<MeshRenderer>().material);

    // The first tap lands at a quarter of the board's side from its centre. Undoing the turn of 90
    // degrees makes that (0, -0.25), or the UV (0.5, 0.25). The second tap is blocked by the
    // sphere in front and the third misses the board, so both leave the value as it was. The
    // sphere behind the board must not block the first.
    for (const Vec2 point : {At(1, 0), At(-1, 0), At(3, 0)}) {
        Tap(point);
        EXPECT_TRUE(Near(std::array{material.GetVector("_PaintPosition")}, {{0.5, 0.25}}));
    }
}

TEST_F(Prototypes, CircleIsNotDrawnForAMissOrAHitAtTheOrigin) {
    Make<DrawCircleOnMesh>().targetMeshRenderer = CreateQuad("Board").Get<MeshRenderer>();
    // The board is one unit wide, so the first tap misses. The other two hit, but the hit at the
    // origin draws nothing.
    for (const Vec2 point : {At(2, 0), At(0, 0), At(0.25f, 0)}) Tap(point);
    EXPECT_EQ(log.Count("Hit Position: "), 2);
    EXPECT_EQ(log.Count("Drawing Circle at Position: "), 1);
}

TEST_F(Prototypes, PenKeepsItsGapMovesAtItsSpeedAndStopsOnRelease) {
    auto& pen = Make<TestPen>();
    pen.mainCamera = camera;
    pen.penTipRigidbody = Make<Body>();
    pen.penMoveSpeed = 2;
    const Body& tip = *pen.penTipRigidbody;
    Press(At(-2, 1));
    // The tip is at the origin when pressed from (-2, 1), which fixes a gap of (2, -1). The
    // pointer at (0, 1) therefore sends it to (2, 0), and at a speed of 2 it is halfway there
    // after 0.5 seconds.
    DragTo(At(0, 1));
    RunSeconds(0.5);
    EXPECT_NEAR(tip.Position().x, 1, 0.06);
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(tip.Position(), Vec2(2, 0)), 0, 0.05);

    // Gives the tip a new target so that it still has way to go at the release. Otherwise it might
    // have stopped merely by arriving.
    DragTo(At(3, 1), 3);
    Release();
    RunFrames(2);
    EXPECT_EQ(tip.Velocity(), Vec2(0));
}

TEST_F(Prototypes, CombinedMeshLiesInTheWorld) {
    auto& combiner = Make<TESTCombineMesh>();
    for (const float x : {-2.0f, 3.0f}) {
        SceneObject& quad = CreateQuad("Part");
        quad.SetPosition({x, 0, 0});
        combiner.meshFilters.emplace_back(quad.Get<MeshFilter>());
    }
    combiner.TEST();
    const Mesh& mesh = *combiner.Object().Get<MeshFilter>().mesh;
    EXPECT_EQ(mesh.Vertices().size(), 8u);
    // The parts reach from -2.5 to -1.5 and from 2.5 to 3.5. Had their positions been left out,
    // both would lie on the origin between -0.5 and 0.5.
    EXPECT_EQ(mesh.Bounds(), (Rect{{-2.5f, -0.5f}, {3.5f, 0.5f}}));
    EXPECT_NEAR(ColorAreaMesh::CalculateMeshArea(mesh), 2, 1e-4);
    // Both quads use the whole UV square, and their overlap there counts twice.
    EXPECT_NEAR(ColorAreaMesh::CalculateUVArea(mesh), 2, 1e-4);
}

TEST_F(Prototypes, SimplifyingKeepsSubMeshesApart) {
    const auto disc = MeshHelper::CreateCircleMesh(1, 40);
    const PlacedMesh parts[] = {{*disc, Mat4(1)}, {*disc, glm::translate(Mat4(1), Vec3(5, 0, 0))}};
    const auto both = CombineMeshes(parts);
    // A disc of 40 triangles has 120 indices and 41 vertices, so the second disc's indices start
    // at 120 and refer to vertices from 41 on.
    const auto middle = both->Triangles().begin() + 120;
    both->SetSubMeshes({{both->Triangles().begin(), middle}, {middle, both->Triangles().end()}});

    auto& simplifier = Make<SimplifyMeshComponent>();
    // Called before the object has been given a mesh, which must do no harm.
    simplifier.Simplify();
    MeshFilter& filter = MeshFilterOf(simplifier.Object());
    filter.mesh = both;
    simplifier.Simplify();

    const auto groups = filter.mesh->SubMeshes();
    ASSERT_EQ(groups.size(), 2u);
    // About half of a disc's 120 indices remain. The index ranges below show that neither group
    // has taken up vertices of the other.
    for (const auto& group : groups) EXPECT_NEAR(group.size(), 60, 6);
    EXPECT_LT(std::ranges::max(groups[0]), 41);
    EXPECT_GE(std::ranges::min(groups[1]), 41);
}

TEST_F(Prototypes, EachMaskedPairSharesAReferenceAndLiesOnTheLast) {
    std::vector<Handle<TestColorArea>> areas;
    auto& test = Make<SpriteMaskTest>();
    test.backgroundMaterial = test.textureMaterial = PlainMaterial(WHITE);
    // Plays the part of a prefab: it fills the object it is given with two renderers and keeps a
    // handle, so that areas.back() is the pair made by the latest CreateNewMesh.
    test.colorAreaObj = [&](SceneObject& root) {
        auto& area = areas.emplace_back(root.Add<TestColorArea>());
        area->color1 = root.Add<MeshRenderer>();
        area->color2 = root.CreateChild().Add<MeshRenderer>();
    };
    for (int order = 1; order <= 3; ++order) {
        test.CreateNewMesh();
        const MeshRenderer &back = *areas.back()->color1, &front = *areas.back()->color2;
        EXPECT_EQ(std::pair(back.sortingOrder, front.sortingOrder), std::pair(order, order));
        EXPECT_EQ(back.material->GetInt("_StencilRef"), front.material->GetInt("_StencilRef"));
    }
    // The material assigned to the component keeps its colour, so the pairs must be tinted through
    // materials of their own.
    EXPECT_EQ(test.backgroundMaterial->GetColor("_Color"), WHITE);
}

TEST_F(Prototypes, SnapperMarksTheCornersOfWhatIsShown) {
    SceneObject& quad = CreateQuad("Roof");
    quad.SetPosition({2, 3, 4});
    quad.Add<DebugObjectSnapper>().LogMeshRenderInfo();
    // The quad reaches half a unit to each side of (2, 3). Its depth of 4 is dropped, and the
    // markers lie at z = 0.
    EXPECT_EQ(Scenes::FindObject("MeshRenderer Roof min")->Position(), Vec3(1.5f, 2.5f, 0));
    EXPECT_EQ(Scenes::FindObject("MeshRenderer Roof max")->Position(), Vec3(2.5f, 3.5f, 0));
    EXPECT_THROW(quad.Get<DebugObjectSnapper>().LogPolylineInfo(), std::invalid_argument);
}

TEST_F(Prototypes, TagsReachTheClipboard) {
    Clipboard::CopyToClipboard();
    // The qualified name is needed: within this namespace, Clipboard alone means the component
    // called above and not the engine's clipboard.
    EXPECT_EQ(huevella::Clipboard::Text(), "#tilebyhue #tiletint");
}

}  // namespace
}  // namespace huevella::tools
