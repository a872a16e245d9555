#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "gameplay/painting/DrawSegement.h"
#include "tools/support/EditorHooks.h"

namespace huevella::tools {

/// The base of the prototypes that follow the pointer, pressed or not, with one growing mesh.
class MeshDrawer : public Component {
public:
    std::shared_ptr<Material> material;
    /// Made when it starts.
    std::shared_ptr<Mesh> combinedMesh;

protected:
    void OnStart() override;
    /// Logs an error when it is not.
    bool IsReady() const;
};

/// The brush stroke in its simplest form: a segment for every frame in which the pointer moved,
/// kept for good.
class LineMeshDrawer final : public MeshDrawer, public EditorHooks {
public:
    float lineWidth = 0.1f;
    int endCapSegments = 18;

    void OnDrawMarkers(Markers& markers) override { DebugDrawNormals(markers); }

protected:
    void OnUpdate() override;
    void OnAfterUpdate() override;

private:
    void DebugDrawNormals(Markers& markers) const;

    Vec3 previousMousePosition{};
    bool isFirstClick = true;
    std::vector<DrawSegement> tempDrawSegements;
};

/// Stamps a disc wherever the pointer has moved far enough.
class CircularMeshDrawer final : public MeshDrawer {
public:
    float radius = 1;
    int segments = 36;
    float distanceThreshold = 0.1f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void AddCircle(Vec3 center);

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> uvs;
    Vec3 lastMousePosition{};
};

}  // namespace huevella::tools
