#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Copyable.h"

namespace huevella {

/// Holds the mesh that the `MeshRenderer` on the same object shows.
class MeshFilter : public Copyable<MeshFilter> {
public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws its object's mesh. Without a mesh or a material it draws nothing.
class MeshRenderer : public Copyable<MeshRenderer, Renderer> {
public:
    std::shared_ptr<Material> material;

    Rect LocalBounds() const override;
    void Draw(Painter& painter) override;

private:
    const Mesh* FindMesh() const;
};

}  // namespace huevella
