/*
 * Makes, shows, joins, reorders and thins out meshes for the other tools. MakeMesh is the common
 * way from plain lists to a mesh, and CombineMeshes ends in it; ShowMesh puts a mesh on an object
 * and adds the components it lacks. OptimiseMesh changes its mesh in place, while SimplifyMesh
 * leaves its input alone and returns a new one. SimplifyMesh keeps vertices that no triangle uses
 * any more, which OptimiseMesh can then drop.
 */
#include "tools/support/MeshServices.h"

#include <algorithm>

#include <fmt/format.h>
#include <meshoptimizer.h>

#include "tools/support/Require.h"

namespace huevella::tools {
namespace {

// As a share of the mesh's size: the number of triangles alone decides when to stop.
constexpr float ANY_ERROR = 1;

template <class T>
T& FindOrAdd(SceneObject& object) {
    T* found = object.Find<T>();
    return found ? *found : object.Add<T>();
}

// Moves each value to its new slot. An empty list stays empty, so a mesh without colours, say,
// does not gain blank ones.
template <class T>
std::vector<T> Remapped(const std::vector<T>& values, std::span<const unsigned> remap,
                        std::size_t count) {
    if (values.empty()) return {};
    std::vector<T> remapped(count);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // meshoptimizer marks an unused vertex with the highest unsigned value, which is never
        // below the count, so that vertex is left out.
        if (remap[i] < count) remapped[remap[i]] = values[i];
    }
    return remapped;
}

}  // namespace

std::shared_ptr<Mesh> MakeMesh(std::vector<Vec3> vertices, std::vector<int> triangles,
                               std::vector<Vec2> uvs) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetUvs(std::move(uvs));
    // Comes last because normals are worked out from the vertices and triangles.
    mesh->RecalculateNormals();
    return mesh;
}

MeshFilter& MeshFilterOf(SceneObject& object) {
    return FindOrAdd<MeshFilter>(object);
}

const Mesh& MeshOn(const SceneObject& object) {
    const auto* filter = object.Find<MeshFilter>();
    // A missing filter and a filter without a mesh end in the same error, which names the object.
    return Require(filter ? filter->mesh.get() : nullptr,
                   fmt::format("The mesh of '{}'", object.name));
}

MeshRenderer& ShowMesh(SceneObject& object, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material) {
    MeshFilterOf(object).mesh = std::move(mesh);
    MeshRenderer& renderer = FindOrAdd<MeshRenderer>(object);
    renderer.material = std::move(material);
    return renderer;
}

std::shared_ptr<Material> PlainMaterial(Color color) {
    auto material = std::make_shared<Material>("Standard");
    material->SetColor("_Color", color);
    return material;
}

// The parts' own normals and colours are not read; MakeMesh works out new normals from the moved
// vertices.
std::shared_ptr<Mesh> CombineMeshes(std::span<const PlacedMesh> parts) {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    for (const auto& [mesh, transform] : parts) {
        const int first = static_cast<int>(vertices.size());
        for (const Vec3 vertex : mesh.Vertices())
            vertices.emplace_back(transform * Vec4(vertex, 1));
        // Shifts the indices past the earlier parts: after a part of 3 vertices, index 0 becomes
        // 3.
        for (const int index : mesh.Triangles()) triangles.push_back(first + index);
        uvs.insert(uvs.end(), mesh.Uvs().begin(), mesh.Uvs().end());
    }
    // A part without UVs would shift those of later parts onto the wrong vertices. Parts of 4
    // vertices with UVs and 3 without give 4 UVs for 7 vertices, so all are dropped.
    if (uvs.size() != vertices.size()) uvs.clear();
    return MakeMesh(std::move(vertices), std::move(triangles), std::move(uvs));
}

void OptimiseMesh(Mesh& mesh) {
    if (mesh.Triangles().empty()) return;
    const std::size_t vertexCount = mesh.Vertices().size();
    std::vector<std::vector<int>> groups = mesh.SubMeshes();
    for (std::vector<int>& group : groups) {
        meshopt_optimizeVertexCache(group.data(), group.data(), group.size(), vertexCount);
    }
    // Must come before the remap, which reads the triangles back from the mesh in their new order.
    mesh.SetSubMeshes(groups);

    std::vector<unsigned> remap(vertexCount);
    // Numbers vertices by first use: triangles that begin 7, 2, 5 turn these into 0, 1, 2. The
    // result is the number of vertices in use.
    const std::size_t used = meshopt_optimizeVertexFetchRemap(remap.data(), mesh.Triangles().data(),
                                                              mesh.Triangles().size(), vertexCount);
    for (std::vector<int>& group : groups) {
        for (int& index : group) index = static_cast<int>(remap[index]);
    }

    // The copy is needed because Clear empties the lists that are read below.
    const Mesh before = mesh;
    mesh.Clear();
    mesh.SetVertices(Remapped(before.Vertices(), remap, used));
    mesh.SetSubMeshes(groups);
    mesh.SetUvs(Remapped(before.Uvs(), remap, used));
    mesh.SetNormals(Remapped(before.Normals(), remap, used));
    mesh.SetColors(Remapped(before.Colors(), remap, used));
}

std::shared_ptr<Mesh> SimplifyMesh(const Mesh& mesh, float quality) {
    const std::vector<Vec3>& vertices = mesh.Vertices();
    std::vector<std::vector<int>> groups = mesh.SubMeshes();
    for (std::vector<int>& group : groups) {
        // Also keeps vertices[0] from being read in a mesh without vertices.
        if (group.empty()) continue;
        const float triangles = std::clamp(quality, 0.0f, 1.0f) * float(group.size()) / 3;
        // Whole triangles only: 30 indices at quality 0.5 make 5 triangles, so 15 indices. The
        // limit keeps rounding from asking for more than there are.
        const std::size_t wanted = std::min<std::size_t>(3 * std::lround(triangles), group.size());
        // The library may stop above the wanted count where the mesh's shape allows no more, so
        // the size comes from what it returns.
        group.resize(meshopt_simplify(group.data(), group.data(), group.size(), &vertices[0].x,
                                      vertices.size(), sizeof(Vec3), wanted, ANY_ERROR));
    }
    // Only positions and triangles are carried over, not normals, UVs or colours.
    auto simplified = std::make_shared<Mesh>();
    simplified->SetVertices(vertices);
    simplified->SetSubMeshes(groups);
    return simplified;
}

}  // namespace huevella::tools
