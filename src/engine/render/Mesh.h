#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace huevella {

/// Triangles over shared vertices. The side from which a triangle runs clockwise is its front.
/// UVs, normals and colours are each either absent or one for every vertex.
class Mesh {
public:
    /// An edge that only one triangle has, with the mesh on its right.
    struct RimEdge {
        int from;
        int to;

        bool operator==(const RimEdge&) const = default;
    };

    std::string name;

    const std::vector<Vec3>& Vertices() const { return vertices; }
    /// Three vertex indices for each triangle.
    const std::vector<int>& Triangles() const { return triangles; }
    /// The same triangles, in the groups they were given in.
    std::vector<std::vector<int>> SubMeshes() const;
    const std::vector<Vec2>& Uvs() const { return uvs; }
    const std::vector<Vec3>& Normals() const { return normals; }
    const std::vector<Color>& Colors() const { return colors; }

    // Set the vertices first. A list that does not fit the others throws and changes nothing.

    /// Another number of vertices drops the UVs, normals and colours.
    void SetVertices(std::vector<Vec3> value);
    void SetTriangles(std::vector<int> value);
    void SetSubMeshes(const std::vector<std::vector<int>>& groups);
    void SetUvs(std::vector<Vec2> value);
    void SetNormals(std::vector<Vec3> value);
    void SetColors(std::vector<Color> value);
    void Clear();

    /// Gives each vertex the mean direction that its triangles face.
    void RecalculateNormals();

    /// The box around the vertices in XY. It is always up to date.
    const Rect& Bounds() const { return bounds; }
    /// True when all vertices have the same Z.
    bool IsFlat() const { return flat; }
    /// The outline in XY, along which drawing smooths the edge.
    const std::vector<RimEdge>& Rim() const;

private:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    /// Where each group but the first begins.
    std::vector<int> subMeshStarts;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    Rect bounds;
    bool flat = true;
    mutable std::optional<std::vector<RimEdge>> rim;
};

}  // namespace huevella
