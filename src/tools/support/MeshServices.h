#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace huevella::tools {

/// A new mesh with its normals worked out.
std::shared_ptr<Mesh> MakeMesh(std::vector<Vec3> vertices, std::vector<int> triangles,
                               std::vector<Vec2> uvs = {});

/// The object's mesh filter, which is added when it has none.
MeshFilter& MeshFilterOf(SceneObject& object);

/// The mesh on the object's filter. Throws when there is none.
const Mesh& MeshOn(const SceneObject& object);

/// Gives the object a filter and a renderer, as far as it has none, that show the mesh.
MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material);

/// A material of one colour.
std::shared_ptr<Material> PlainMaterial(Color color);

struct PlacedMesh {
    const Mesh& mesh;
    Mat4 transform;
};

/// All the parts in their places, as one sub-mesh. UVs are kept when every part has them.
std::shared_ptr<Mesh> CombineMeshes(std::span<const PlacedMesh> parts);

/// Reorders triangles and vertices to be quick to draw, and drops the vertices that none uses.
void OptimiseMesh(Mesh& mesh);

/// The same vertices, with about the share `quality` of each sub-mesh's triangles.
std::shared_ptr<Mesh> SimplifyMesh(const Mesh& mesh, float quality);

}  // namespace huevella::tools
