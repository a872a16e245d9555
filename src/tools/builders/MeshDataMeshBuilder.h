#pragma once

#include "tools/builders/MeshBuilder.h"
#include "tools/builders/MeshData.h"
#include "tools/support/Require.h"

namespace huevella::tools {

/// The base of a builder that works all its lists out in one go. By itself it has none to give.
class MeshDataMeshBuilder : public MeshBuilder {
public:
    virtual MeshData GetMeshData() { return {}; }

protected:
    void Preprocess() override { meshData = GetMeshData(); }

    std::vector<Vec3> CalculateVertices() override {
        return Require(meshData.vertices, "The list of vertices");
    }
    std::vector<int> CalculateTriangles() override {
        return Require(meshData.triangles, "The list of triangles");
    }
    std::optional<std::vector<Vec2>> CalculateUvs(std::span<const Vec3> /*built*/) override {
        return meshData.uvs;
    }
    std::optional<std::vector<Vec3>> CalculateNormals() override { return meshData.normals; }

private:
    MeshData meshData;
};

}  // namespace huevella::tools
