/*
 * Checks how meshes, cameras, shaders and textures turn into pixels on the Stage, and at the end
 * what still works without a display. Shaders come from a copy of the shader folder, so a test can
 * write its own there and show a mesh with it. Later changes to a shown object appear in the next
 * DrawScreen.
 */
#include "engine/io/Assets.h"
#include "engine/render/Immediate.h"
#include "engine/render/Rendering.h"
#include "engine/render/Stage.h"

namespace huevella {
namespace {

class SceneDrawing : public Stage {
protected:
    SceneDrawing() {
        // The copy comes before Redirect, since PathOf must still give the folder that Redirect
        // then replaces.
        std::filesystem::copy(Assets::PathOf("shaders"), folder / "shaders");
        Assets::Redirect("shaders", folder / "shaders");
    }

    void WriteShader(const std::string& name, std::string_view source) {
        ASSERT_TRUE(Files::Write(folder / "shaders/Test" / (name + ".glsl"), AsBytes(source)));
    }
};

TEST_F(SceneDrawing, OrderIsLayerThenOrderThenNearnessThenAge) {
    MeshRenderer& older = Show(Square({0, 0}, 50), RED);
    MeshRenderer& newer = Show(Square({0, 0}, 50), GREEN);
    // Each step gives the covered square a stronger claim than the one that won before: age,
    // nearness, order, layer and at last overlay. At -1 the older one is nearer to the camera at
    // -10.
    const auto top = [this] { return DrawScreen().At(20, 20); };
    EXPECT_TRUE(Shows(top(), GREEN));
    older.Object().SetPosition({0, 0, -1});
    EXPECT_TRUE(Shows(top(), RED));
    newer.sortingOrder = 1;
    EXPECT_TRUE(Shows(top(), GREEN));
    older.sortingLayer = SortingLayer::UI;
    EXPECT_TRUE(Shows(top(), RED));
    newer.overlay = true;
    EXPECT_TRUE(Shows(top(), GREEN));
}

TEST_F(SceneDrawing, CameraSeesOnlyWhatRunsOnItsLayersBetweenItsPlanes) {
    // Each square breaks one condition and would leave ink if that one were ignored. The first
    // lies behind the camera at -10, the second too far in front of it.
    Show(Square({0, 0}, 50), RED).Object().SetPosition({0, 0, -2600});
    Show(Square({0, 0}, 50), RED).Object().SetPosition({0, 0, 2600});
    Show(Square({0, 0}, 50), RED).Object().layer = Layer::Picture;
    Show(Square({0, 0}, 50), RED).Object().SetActive(false);
    Show(Square({0, 0}, 50), RED).Object().Destroy();
    Show(Square({0, 0}, 50), RED).SetEnabled(false);
    camera->layers = MaskOf(Layer::Default);
    RunFrames();
    EXPECT_EQ(Ink(DrawScreen()), 0);
}

TEST_F(SceneDrawing, WhatIsDrawnLiesWhereTheCameraSaysItDoes) {
    camera->Object().SetPosition({3, 4, -10});
    camera->Object().SetAngles({0, 0, 30});
    camera->orthographicSize = 5;
    // A half height of 5 puts 20 pixels to the unit, so the square of 0.2 is 4 pixels wide, with
    // the point in its middle.
    const Vec3 point = camera->ScreenToWorld({150, 40}, 10);
    Show(Square(Vec2(point) - 0.1f, 0.2f), RED);

    EXPECT_TRUE(Shows(DrawScreen().At(150, 40), RED));
    EXPECT_NEAR(glm::distance(camera->WorldToScreen(point), Vec2(150, 40)), 0, 0.01);
}

TEST_F(SceneDrawing, FlatMeshesHaveSmoothEdgesNoSeamsAndShareOneDrawCall) {
    Show(Fan({{10, 10, 0}, {10, 90, 0}, {83, 10, 0}}), BLACK);
    Show(Fan({{10, 90, 0}, {83, 10, 0}, {190, 123, 0}}), RED);
    const Bitmap screen = DrawScreen();

    int softPixels = 0;
    // The long upper edge crosses all 80 columns of this window. Its blended pixels have a blue
    // strictly between 0 and 255, which the remainder picks out.
    for (int x = 100; x < 180; ++x) {
        for (int y = 95; y < 130; ++y) softPixels += screen.At(x, y).b % 255 != 0;
    }
    EXPECT_GT(softPixels, 70);
    // This row crosses the shared edge near 46. Black and red both lack blue, so any blue here
    // would be white shining through the seam.
    for (int x = 15; x < 70; ++x) EXPECT_EQ(screen.At(x, 50).b, 0) << x;
    EXPECT_EQ(Rendering::DrawCalls(), 1);
}

TEST_F(SceneDrawing, FinelyDividedHollowRimFadesWithoutGaps) {
    std::vector<Vec3> corners{{0, 0, 0}};
    // The arc of about 298 pixels is cut into 400 pieces, each shorter than a pixel.
    for (int i = 0; i <= 400; ++i) {
        const float angle = PI / 2 * float(i) / 400;
        corners.emplace_back(Vec2(190) - 190.0f * Vec2(std::cos(angle), std::sin(angle)), 0);
    }
    Show(Fan(corners), BLACK);
    const Bitmap screen = DrawScreen();
    for (int i = 0; i < 150 * 150; ++i) {
        const Vec2i pixel(i % 150, i / 150);
        // Above zero the pixel centre lies within the circle and so off the shape: blue rises from
        // 0 to 1 over one pixel.
        const float outside = 190 - glm::distance(Vec2(pixel) + 0.5f, Vec2(190));
        ASSERT_NEAR(screen.At(pixel.x, pixel.y).b / 255.0, std::clamp(outside, 0.0f, 1.0f), 0.25)
            << i;
    }
}

// Each cell of the grid a pixel, in two triangles: more than the device is handed at once.
std::shared_ptr<Mesh> Grid(Vec2i cells) {
    std::vector<Vec3> corners;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) corners.emplace_back(x, y, 0);
    }
    std::vector<int> triangles;
    // A row holds one corner more than it has cells: 200 cells make 201, so the corner at 0, 1 has
    // index 201.
    const auto at = [&](int x, int y) { return y * (cells.x + 1) + x; };
    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            triangles.insert(triangles.end(), {at(x, y), at(x, y + 1), at(x + 1, y + 1)});
            triangles.insert(triangles.end(), {at(x, y), at(x + 1, y + 1), at(x + 1, y)});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(corners));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

TEST_F(SceneDrawing, AHugePassDrawsEveryTriangleInItsOrder) {
    Show(Grid({SIDE, SIDE}), RED);
    Show(Grid({SIDE / 2, SIDE}), GREEN).sortingOrder = 1;
    const Bitmap screen = DrawScreen();
    for (int y = 0; y < SIDE; ++y) {
        for (int x : {0, SIDE / 4, SIDE / 2 - 2}) ASSERT_TRUE(Shows(screen.At(x, y), GREEN)) << y;
        for (int x : {SIDE / 2 + 2, SIDE - 1}) ASSERT_TRUE(Shows(screen.At(x, y), RED)) << y;
    }
}

TEST_F(SceneDrawing, StencilConfinesDrawingForAnyReference) {
    WriteShader("Mark", "#pragma stencil write\nvec4 Shade() { return tint; }");
    WriteShader("Inside", "#pragma stencil match\nvec4 Shade() { return tint; }");
    MeshRenderer& mark = Show(Fan({{0, 0, 0}, {0, 100, 0}, {100, 0, 0}}), BLUE, "Test/Mark");
    MeshRenderer& inside = Show(Square({0, 0}, SIDE), RED, "Test/Inside");

    // Mark and match must agree for numbers beyond a byte too, and at 0 the unmarked part must
    // stay white. The mark is made first because, all else equal, the older object is drawn first.
    for (const int reference : {0, 1, 255, 256, 1000, -3}) {
        mark.material->SetInt("_StencilRef", reference);
        inside.material->SetInt("_StencilRef", reference);
        const Bitmap screen = DrawScreen();
        EXPECT_TRUE(Shows(screen.At(20, 20), RED)) << reference;
        EXPECT_TRUE(Shows(screen.At(80, 80), WHITE)) << reference;
    }
    // The other material still asks for -3, so red here could come only from the stencil of the
    // frame before.
    mark.material->SetInt("_StencilRef", 7);
    EXPECT_TRUE(Shows(DrawScreen().At(20, 20), BLUE)) << "last frame's mark is still there";
}

TEST_F(SceneDrawing, PropertiesReachTheShaderOfEachMaterialApart) {
    WriteShader("Mixed", R"(uniform float _Amount; uniform sampler2D _Other;
                            vec4 Shade() { return mix(tint, texture(_Other, uv), _Amount); })");
    const auto blue = std::make_shared<Texture>(Bitmap(1, 1, {0, 0, 255, 255}));
    for (const float amount : {0.0f, 1.0f}) {
        Material& material = *Show(Square({amount * 100, 0}, 50), RED, "Test/Mixed").material;
        material.SetFloat("_Amount", amount);
        material.SetTexture("_Other", blue);
    }
    const Bitmap screen = DrawScreen();
    EXPECT_TRUE(Shows(screen.At(20, 20), RED));
    EXPECT_TRUE(Shows(screen.At(120, 20), BLUE));
}

TEST_F(SceneDrawing, FaultyShadersAreErrors) {
    WriteShader("Odd", "#pragma blend sideways");
    WriteShader("Broken", "vec4 Shade() { return nothing; }");
    EXPECT_THROW(Material("Test/Missing"), std::runtime_error);
    EXPECT_THROW(Material("Test/Odd"), std::runtime_error);
    Show(Square({0, 0}, 50), RED, "Test/Broken");
    EXPECT_THROW(Rendering::DrawFrame(), std::runtime_error);
}

TEST_F(SceneDrawing, CaptureKeepsTransparencyAndStraightColours) {
    Show(Square({0, 0}, 100), RED.WithAlpha(0.5f));
    Camera& capture = Place<Camera>({100, 100, -10});
    // A half height of 100 shows 200 units on 20 pixels, so the square covers pixels 0 to 9. Its
    // red must come back at full strength beside the alpha of a half, not multiplied by it.
    capture.orthographicSize = 100;
    capture.background = TRANSPARENT;
    capture.target = std::make_shared<RenderTexture>(20, 20);
    capture.Render();

    const Bitmap image = capture.target->Read();
    EXPECT_TRUE(Shows(image.At(4, 4), RED.WithAlpha(0.5f)));
    EXPECT_TRUE(Shows(image.At(4, 15), TRANSPARENT));
    EXPECT_EQ(Camera::Main(), camera.Get());
}

TEST_F(SceneDrawing, MultisampledTextureGathersStrokesUntilItIsCleared) {
    const auto paint = std::make_shared<RenderTexture>(SIDE, SIDE, 4);
    AddSketch([=](Painter& painter) { painter.DrawTexture(*paint, {{0, 0}, {SIDE, SIDE}}); });
    Material brush("Textured");
    brush.SetColor("_Color", RED);
    const auto dab = [&](Vec2 corner, bool invertCulling = false) {
        Immediate::DrawMesh(*paint, *Square(corner, 20), brush, Mat4(1),
                            Immediate::Orthographic({{0, 0}, {SIDE, SIDE}}), invertCulling);
        return DrawScreen();
    };

    // Starting at 10.5, the square covers half of pixel column 10, which the samples turn into an
    // even mix.
    dab({10.5f, 10});
    const Bitmap both = dab({150, 120});
    EXPECT_TRUE(Shows(both.At(20, 20), RED));
    EXPECT_TRUE(Shows(both.At(160, 130), RED));
    EXPECT_TRUE(Shows(both.At(10, 20), Mix(WHITE, RED, 0.5f)));

    // Without Clear the earlier strokes would count as ink. The square is dropped whole when
    // culling is inverted; otherwise it leaves 20 by 20, or 400.
    paint->Clear();
    brush.SetInt("_Cull", 2);
    EXPECT_EQ(Ink(dab({10, 10}, true)), 0);
    EXPECT_NEAR(Ink(dab({10, 10})), 400, 1);
}

TEST_F(SceneDrawing, TexturesOutliveTheirWindow) {
    const Sprite own{std::make_shared<Texture>(Bitmap(50, 50, {255, 0, 0, 255}))};
    for (int run = 0; run < 2; ++run) {
        AddSketch([=](Painter& painter) {
            painter.DrawTexture(*own.texture, {{0, 0}, {50, 50}});
            painter.DrawTexture(*LoadSprite("ui/circle").texture, {{100, 0}, {150, 50}}, BLUE);
        });
        const Bitmap screen = DrawScreen();
        EXPECT_TRUE(Shows(screen.At(25, 25), RED));
        EXPECT_TRUE(Shows(screen.At(125, 25), BLUE));
        // The new engine takes the place of the old one, so in the second run the same texture
        // must show in a window that came after it. The sketch is added again each time round.
        engine.emplace(config);
    }
}

TEST(Mesh, ListsThatDoNotFitAreRefusedAndChangeNothing) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh.SetTriangles({0, 1, 2});
    // Three vertices allow indices 0 to 2, two indices make no triangle, a single vertex would
    // leave the triangle pointing past the list, and the uvs must match the vertices in number.
    // The normals then show that the first lists still stand.
    EXPECT_ANY_THROW(mesh.SetTriangles({0, 1, 3}));
    EXPECT_ANY_THROW(mesh.SetTriangles({0, 1}));
    EXPECT_ANY_THROW(mesh.SetVertices({{0, 0, 0}}));
    EXPECT_ANY_THROW(mesh.SetUvs({{0, 0}}));
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.Normals(), std::vector(3, Vec3(0, 0, -1)));
}

using WithoutDisplay = EngineTest;

TEST_F(WithoutDisplay, EverythingCanStillBeMadeAndMeasured) {
    SpriteRenderer& renderer = SceneObject::Create().Add<SpriteRenderer>(
        Sprite{std::make_shared<Texture>(Bitmap(200, 100)), {0, 0}});
    renderer.Object().SetAngles({0, 0, 90});
    // 200 by 100 pixels are 2 by 1 units here. Turned a quarter about its pivot corner, the sprite
    // reaches from -1 to 0 across and from 0 to 2 up.
    const Rect bounds = renderer.Object().Copy().Get<SpriteRenderer>().Bounds();
    EXPECT_NEAR(glm::distance(bounds.min, Vec2(-1, 0)) + glm::distance(bounds.max, Vec2(0, 2)), 0,
                1e-5);

    Camera& camera = SceneObject::Create().Add<Camera>();
    camera.target = std::make_shared<RenderTexture>(8, 4, 4);
    camera.target->Clear();
    camera.Render();
    EXPECT_EQ(camera.target->Read().pixels, Bitmap(8, 4).pixels);
    EXPECT_THROW(LoadSprite("no/such"), std::runtime_error);
}

}  // namespace
}  // namespace huevella
