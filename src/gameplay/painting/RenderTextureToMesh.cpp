/*
 * Keeps a four-cornered mesh centred on its object and shows the material's main texture on it.
 * Creation adds the filter and the renderer that the other calls write to, so it has to come
 * first; the quad starts hidden. Its size comes either from the camera's view or from a box of the
 * world, and both ways end in the same rebuild.
 */
#include "gameplay/painting/RenderTextureToMesh.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Screen.h"

namespace huevella {

void RenderTextureToMesh::OnCreate() {
    meshFilter = Object().Add<MeshFilter>();
    meshFilter->mesh = std::make_shared<Mesh>();
    meshRenderer = Object().Add<MeshRenderer>();
    meshRenderer->material = material;
    SetVisible(false);
}

void RenderTextureToMesh::SetMainCamera(Handle<Camera> paintCamera) {
    mainCamera = paintCamera;
    GenerateMesh(Screen::Width(), Screen::Height());
}

void RenderTextureToMesh::SetMainTexture(std::shared_ptr<RenderTexture> renderTexture) {
    material->SetMainTexture(std::move(renderTexture));
}

void RenderTextureToMesh::SetSortingOrder(int sortingOrder) {
    meshRenderer->sortingOrder = sortingOrder;
}

void RenderTextureToMesh::SetPosition(Vec2 position) {
    Object().SetPosition({position, 0});
}

void RenderTextureToMesh::SetVisible(bool visible) {
    meshRenderer->SetEnabled(visible);
}

void RenderTextureToMesh::GenerateMesh(int width, int height) {
    // Subtracting two world points cancels the camera's position, so this sets only the size and
    // does not move the quad.
    Resize(mainCamera->ScreenToWorld(Vec2(width, height)) - mainCamera->ScreenToWorld({0, 0}));
}

void RenderTextureToMesh::Cover(const Rect& box) {
    SetPosition(box.Center());
    Resize(box.Size());
}

void RenderTextureToMesh::Resize(Vec2 size) {
    // A size of 4 by 6 puts the corners at x -2 and 2 and y -3 and 3, which makes the object's
    // position the quad's centre.
    const Vec2 half = size * 0.5f;
    Mesh& mesh = *meshFilter->mesh;
    mesh.SetVertices(
        {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    mesh.SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.RecalculateNormals();
}

}  // namespace huevella
