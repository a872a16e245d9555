#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"

namespace huevella::tools {

/// Merges meshes, each where it lies in the world, into one on its own object.
class TESTCombineMesh final : public Component {
public:
    std::vector<Handle<MeshFilter>> meshFilters;

    void TEST();
};

/// Turns the polygon collider on its object into a mesh there.
class CreateMeshFromPolygon final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    Handle<MeshRenderer> meshRenderer;

    /// The colour is not used. Without a collider nothing happens.
    void Create(Color color);
};

/// Replaces the mesh on its object with a simpler one.
class SimplifyMeshComponent final : public Component {
public:
    /// The share of the triangles to keep.
    float quality = 0.5f;

    void Simplify();
};

/// Piles up pairs of meshes in random colours, the second of each masked by the first.
class SpriteMaskTest final : public Component {
public:
    std::shared_ptr<Material> backgroundMaterial;
    std::shared_ptr<Material> textureMaterial;
    /// Makes an object with a `TestColorArea`.
    Template colorAreaObj;
    /// The sorting order of the latest pair.
    int i = 0;

    void CreateNewMesh();
};

}  // namespace huevella::tools
