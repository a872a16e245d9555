#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "tools/builders/GeometryDebug.h"

namespace huevella::tools {

/// Computes a mesh and puts it on its object's mesh filter. By itself it builds a quad; the other
/// builders override its steps.
class MeshBuilder : public Component, public EditorHooks {
public:
    static constexpr Color DebugSphereColor{1, 0.25f, 0, 1};
    static constexpr float SmallestValidTriangleArea = 0.01f;

    bool drawDebugVertices = false;
    bool drawDebugLabels = false;
    /// Logs the counts of each step.
    bool printDebugInfo = false;
    float debugSphereRadius = 0.1f;
    MeshType meshType = MeshType::XYZ;

    /// Those of the last rebuild, or of the mesh that was there.
    std::vector<Vec3> vertices;

    /// The filter on its object, which is added when there is none.
    MeshFilter& Filter();

    /// When it throws, the filter is left without a mesh.
    void UpdateMesh();
    /// The command "Update Mesh".
    void UpdateMeshTest() { UpdateMesh(); }
    void DestroyOldMesh() { Filter().mesh.reset(); }
    void GetVerticesFromMesh();

    /// Warns of each triangle over `vertices` that is too small.
    void ValidateTriangleAreas(std::span<const int> triangles) const;

    void OnFieldEdited() override;
    void OnDrawMarkers(Markers& markers) override;

protected:
    virtual std::vector<Vec3> CalculateVertices();
    virtual std::optional<std::vector<Vec2>> CalculateUvs(std::span<const Vec3> built);
    /// Runs before the other steps.
    virtual void Preprocess() {}
    virtual std::vector<int> CalculateTriangles();
    /// Without a list, the mesh works its normals out.
    virtual std::optional<std::vector<Vec3>> CalculateNormals() { return std::nullopt; }

    void DebugLog(std::string_view label, std::optional<std::string_view> message) const;
    void DebugAddDotXY(Vec3 position, GLColor color) { meshDebug.AddDotXY(position, color); }
    void DebugAddArrow(Vec3 position, Vec3 direction, GLColor color) {
        meshDebug.AddArrow(position, direction, color);
    }

    /// Throws when a line has too few points.
    static void RequirePoints(std::span<const Vec3> points, std::size_t least);

private:
    template <class T>
    void LogCount(std::string_view label, const std::optional<std::vector<T>>& list) const;

    Handle<MeshFilter> meshFilter;
    GeometryDebug meshDebug;
};

}  // namespace huevella::tools
