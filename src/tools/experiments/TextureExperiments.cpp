/*
 * Prepares meshes, textures and cameras for work with render textures. `TestGraphic` holds a
 * texture, which `ApplyRenderTextureToMeshFilter` reads once, in its own start, so the texture
 * must be set or made before that. `DrawMeshToRenderTexture` works apart from them: its start
 * makes a camera, which it then renders itself after each update.
 */
#include "tools/experiments/TextureExperiments.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Immediate.h"
#include "engine/render/Painter.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Primitives.h"
#include "tools/support/Require.h"

namespace huevella::tools {
namespace {

constexpr int TEXTURE_SIDE = 512;

std::shared_ptr<Mesh> LargeSquare() {
    // The two triangles share the diagonal from corner 0 to corner 2.
    return MakeMesh({{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}}, {0, 1, 2, 0, 2, 3});
}

}  // namespace

void TestGraphicRT::OnStart() {
    squareMesh = LargeSquare();
}

void TestGraphic::OnStart() {
    if (!mesh) mesh = LargeSquare();
    camera = Camera::Main();
    if (!renderTexture) renderTexture = std::make_shared<RenderTexture>(TEXTURE_SIDE, TEXTURE_SIDE);
    projection = Immediate::Orthographic({{0, 0}, {1, 1}}, -100, 100);
}

void ApplyRenderTextureToMeshFilter::OnStart() {
    Require(material, "material").SetMainTexture(Require(testGraphic, "testGraphic").renderTexture);
    meshRenderer = ShowMesh(Object(), QuadMesh(), material);
    meshFilter = MeshFilterOf(Object());
}

void ApplyRenderTextureToMeshFilter::OnDestroy() {
    if (!material) return;
    // The material may show another kind of texture by now; the cast then gives null, and that
    // texture is left alone.
    if (const auto shown = std::dynamic_pointer_cast<RenderTexture>(material->MainTexture())) {
        shown->Clear();
    }
}

DrawMeshToRenderTexture::DrawMeshToRenderTexture() {
    sortingLayer = SortingLayer::Popup;
    sortingOrder = std::numeric_limits<int>::max();
}

void DrawMeshToRenderTexture::OnStart() {
    mesh = QuadMesh();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});

    SceneObject& object = SceneObject::Create("RenderCamera");
    object.SetPosition({0.5f, 0.5f, -10});
    renderCamera = object.Add<Camera>();
    // The size is half the height of the view, so around y = 0.5 the camera sees from -0.5 to 1.5,
    // and the unit square fills the middle half of that.
    renderCamera->orthographicSize = 1;
    renderCamera->target = renderTexture;
}

void DrawMeshToRenderTexture::OnAfterUpdate() {
    if (renderCamera && renderCamera->target) renderCamera->Render();
}

void DrawMeshToRenderTexture::Draw(Painter& painter) {
    if (!customMaterial) return Log::Error("Custom material is not set.");
    // The identity keeps the vertices in world units, so the square stays put wherever this object
    // stands.
    painter.SetTransform(Mat4(1));
    painter.DrawMesh(*mesh, *customMaterial);
}

}  // namespace huevella::tools
