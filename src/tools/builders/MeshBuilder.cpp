/*
 * Runs the build of a mesh as a fixed chain of overridable steps and draws debug markers for the
 * result. `UpdateMesh` calls the steps, logs and checks what they return, and hands the finished
 * mesh to the filter at the very end. The `vertices` member outlives the build, because the area
 * check and the markers read it.
 */
#include "tools/builders/MeshBuilder.h"

#include "engine/core/Log.h"
#include "tools/builders/MeshBuilderUtils.h"
#include "tools/support/MeshServices.h"
#include "tools/support/VectorText.h"

namespace huevella::tools {

// The filter is looked up on first use and the handle is kept for later calls.
MeshFilter& MeshBuilder::Filter() {
    if (!meshFilter) meshFilter = MeshFilterOf(Object());
    return *meshFilter;
}

// Keeps a step that returned no list, logged as "null", apart from one that returned an empty
// list, logged as 0.
template <class T>
void MeshBuilder::LogCount(std::string_view label,
                           const std::optional<std::vector<T>>& list) const {
    if (!list) return DebugLog(label, std::nullopt);
    DebugLog(label, std::to_string(list->size()));
}

void MeshBuilder::UpdateMesh() {
    // Has to come before the steps, because they leave their debug marks as they work.
    meshDebug.Clear();
    DestroyOldMesh();
    Preprocess();

    const auto mesh = std::make_shared<Mesh>();
    // Stored in the member before the triangles are checked, since `ValidateTriangleAreas` looks
    // its corners up there.
    vertices = CalculateVertices();
    DebugLog("Vertices", std::to_string(vertices.size()));
    mesh->SetVertices(vertices);

    std::vector<int> triangles = CalculateTriangles();
    DebugLog("Triangles", std::to_string(triangles.size()));
    mesh->SetTriangles(std::move(triangles));
    // Reads the indices back from the mesh because the local list has been moved from.
    ValidateTriangleAreas(mesh->Triangles());

    std::optional<std::vector<Vec2>> uvs = CalculateUvs(vertices);
    LogCount("Uvs", uvs);
    if (uvs) mesh->SetUvs(std::move(*uvs));

    std::optional<std::vector<Vec3>> normals = CalculateNormals();
    LogCount("Normals", normals);
    if (normals) {
        mesh->SetNormals(std::move(*normals));
    } else {
        mesh->RecalculateNormals();
    }
    Filter().mesh = mesh;
}

void MeshBuilder::GetVerticesFromMesh() {
    if (!Filter().mesh) return;
    vertices = Filter().mesh->Vertices();
    DebugLog("Vertices", "Refreshed from mesh.");
}

// Areas are taken in local space, before the object's scale: two perpendicular sides of 0.1 give
// 0.005, which is below the 0.01 limit and is warned of. An index outside `vertices` makes `at`
// throw, which ends a rebuild before the mesh is installed. One or two leftover indices are
// ignored.
void MeshBuilder::ValidateTriangleAreas(std::span<const int> triangles) const {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = vertices.at(triangles[i]);
        const Vec3 b = vertices.at(triangles[i + 1]);
        const Vec3 c = vertices.at(triangles[i + 2]);
        if (MeshBuilderUtils::AreaOfTriangle(b - a, c - a) < SmallestValidTriangleArea) {
            Log::Warning("Triangle is too small. <{}, {}, {}>, <{}, {}, {}>", triangles[i],
                         triangles[i + 1], triangles[i + 2], ToText(a), ToText(b), ToText(c));
        }
    }
}

// Fills the list when nothing has been built yet, so that the markers have the existing mesh's
// vertices to show.
void MeshBuilder::OnFieldEdited() {
    if (vertices.empty()) GetVerticesFromMesh();
}

void MeshBuilder::OnDrawMarkers(Markers& markers) {
    if (drawDebugVertices) {
        // `GeometryDebug::Draw` applies the world scale itself, so it is given the plain radius;
        // the dots drawn directly below need the scaled one.
        meshDebug.SetRadius(debugSphereRadius);
        const float radius = debugSphereRadius * std::abs(Object().WorldScale().x);
        for (const Vec3 vertex : vertices) {
            GeometryDebug::DrawDot(markers, Object().ToWorld(vertex), radius, DebugSphereColor,
                                   meshType);
        }
        meshDebug.Draw(markers, Object(), meshType);
    }
    if (drawDebugLabels) {
        for (int index = 0; const Vec3 vertex : vertices) {
            markers.Label(Object().ToWorld(vertex), std::to_string(index++), WHITE);
        }
    }
}

std::vector<Vec3> MeshBuilder::CalculateVertices() {
    return MeshBuilderUtils::QuadVertices();
}

std::optional<std::vector<Vec2>> MeshBuilder::CalculateUvs(std::span<const Vec3> built) {
    return MeshBuilderUtils::GetStandardUvsXY(built, true, true);
}

// Both triangles run clockwise when `QuadVertices` is seen from positive z, so they face the same
// way. They share the diagonal from corner 1 to corner 3.
std::vector<int> MeshBuilder::CalculateTriangles() {
    return {0, 3, 1, 1, 3, 2};
}

void MeshBuilder::DebugLog(std::string_view label, std::optional<std::string_view> message) const {
    if (printDebugInfo) Log::Info("{}: {}", label, message.value_or("null"));
}

// Throwing here ends `UpdateMesh` after the old mesh was dropped and before `vertices` is
// replaced.
void MeshBuilder::RequirePoints(std::span<const Vec3> points, std::size_t least) {
    if (points.size() >= least) return;
    throw std::invalid_argument(
        fmt::format("The line needs at least {} points, and has {}", least, points.size()));
}

}  // namespace huevella::tools
