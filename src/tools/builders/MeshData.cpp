/*
 * Joins the parts of a mesh into one set of lists, shifting each part's triangle indices to where
 * its vertices land.
 */
#include "tools/builders/MeshData.h"

#include "tools/builders/MeshBuilderExtensions.h"
#include "tools/support/Require.h"

namespace huevella::tools {

using MeshBuilderExtensions::AddAll;

MeshData MeshData::Combine(std::span<const MeshData> meshes) {
    std::vector<Vec3> vertices, normals;
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    for (const MeshData& part : meshes) {
        // Taken before the part's vertices are appended: after a part of 13 vertices, index 2 of
        // the next becomes 15.
        const int first = static_cast<int>(vertices.size());
        AddAll(vertices, Require(part.vertices, "A part's list of vertices"));
        for (const int index : Require(part.triangles, "A part's list of triangles")) {
            triangles.push_back(first + index);
        }
        // A part without UVs adds none, so this list matches the vertices only if each part has
        // its own.
        if (part.uvs) AddAll(uvs, *part.uvs);
        if (part.normals) AddAll(normals, *part.normals);
    }
    return {std::move(vertices), std::move(triangles), std::move(uvs), std::move(normals)};
}

}  // namespace huevella::tools
