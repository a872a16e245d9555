/*
 * Looks for the mesh through the object's MeshFilter on every call, so an exchanged mesh shows at
 * the next draw, and its absence gives default bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"

namespace huevella {

Rect MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh ? mesh->Bounds() : Rect{};
}

void MeshRenderer::Draw(Painter& painter) {
    const Mesh* mesh = FindMesh();
    if (mesh && material) painter.DrawMesh(*mesh, *material);
}

const Mesh* MeshRenderer::FindMesh() const {
    const MeshFilter* filter = Object().Find<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

}  // namespace huevella
